/*
 * Records copied text and opened links in fields that the test reads, and touches no real desktop.
 */
#pragma once

#include "platform/Desktop.h"

#include <QList>

struct FakeDesktop final : Desktop
{
    QString clipboard;
    QList<QUrl> opened;
    QString fullName = "Erika Muster";

    void copyText(const QString &text) override { clipboard = text; }
    void open(const QUrl &url) override { opened << url; }
    QString userFullName() const override { return fullName; }
};
