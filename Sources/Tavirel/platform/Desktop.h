#pragma once

#include <QUrl>

/// What the desktop session does for the program.
class Desktop
{
public:
    virtual ~Desktop() = default;

    /// Replaces the contents of the clipboard with plain text.
    virtual void copyText(const QString &text) = 0;

    /// Shows a web page in the default browser, or a local folder in the file manager.
    virtual void open(const QUrl &url) = 0;

    /// Empty when the system knows none.
    virtual QString userFullName() const = 0;
};
