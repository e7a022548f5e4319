#pragma once

#include "platform/Task.h"

#include <QJsonArray>
#include <QObject>
#include <QUrl>

class QWidget;

/// A web page that keeps its layout and keeps running while nobody sees it. Its cookies outlast the run, and what it
/// would open in a new window it opens in its own place.
class WebPage
{
public:
    struct Setup
    {
        QString userAgent;

        /// Runs at the end of every document in the main frame, among the site's own scripts.
        QString script;

        /// The script posts a text by dispatching a CustomEvent of this name on the document, with the text as detail.
        QString messageEvent;

        /// `origin` is that of the posting document, as the browser knows it: a page cannot forge it.
        std::function<void(const QUrl &origin, const QString &text)> onMessage;

        /// Only a document of this origin can answer a call(). What any other sends as an answer is dropped, so that
        /// the call goes on waiting for its own.
        QUrl answeringOrigin;

        /// A navigation finished or failed, whoever began it.
        std::function<void()> onLoadEnded;
    };

    virtual ~WebPage() = default;

    virtual void load(const QUrl &url) = 0;

    /// Calls `window[object][function](...arguments)` in the current document and awaits its result. Fails if there is
    /// no such function, if it throws, or if the document goes away first.
    virtual Task call(const QString &object, const QString &function, const QJsonArray &arguments,
                      Callback<QJsonValue> done) = 0;

    /// Shows the page in the layout of `host`. With none it goes out of sight again, which it must before its host
    /// is destroyed.
    virtual void showIn(QWidget *host) = 0;
};

class WebEngine
{
public:
    virtual ~WebEngine() = default;

    /// An empty page, out of sight. The first one is expensive.
    virtual Result<std::unique_ptr<WebPage>> openPage(WebPage::Setup setup) = 0;
};

#define WebEngine_iid "Tavirel.WebEngine/1"
Q_DECLARE_INTERFACE(WebEngine, WebEngine_iid)
