/*
 * Stateless: each call goes straight to Qt or the password database.
 */
#pragma once

#include "platform/Desktop.h"

class SystemDesktop final : public Desktop
{
public:
    void copyText(const QString &text) override;
    void open(const QUrl &url) override;
    QString userFullName() const override;
};
