#pragma once

#include "online/ChessComState.h"
#include "platform/WebPage.h"

#include <deque>

/// A page that does nothing by itself: the test ends its loads, posts its snapshots and answers its calls.
class FakeWebPage final : public WebPage
{
public:
    explicit FakeWebPage(Setup pageSetup) : setup(std::move(pageSetup)) {}

    void load(const QUrl &url) override { loads << url.toString(QUrl::FullyEncoded); }
    Task call(const QString &object, const QString &function, const QJsonArray &arguments,
              Callback<QJsonValue> done) override;
    void showIn(QWidget *newHost) override { host = newHost; }

    void finishLoad() const { setup.onLoadEnded(); }

    /// Posts a snapshot from the site's own origin.
    void post(const ChessComState &snapshot) const;

    /// Answers the latest call that has no answer yet.
    void answer(const QJsonValue &value) { reply(value); }
    void fail(const QString &description) { reply(Error{description}); }

    const Setup setup;
    QStringList loads;
    QStringList calls; ///< Such as `move("e2e4")` and `startComputer(0,null,0)`.
    QWidget *host = nullptr;

private:
    void reply(Result<QJsonValue> result);

    std::deque<Reply<QJsonValue>> m_unanswered;
};

struct FakeWebEngine final : WebEngine
{
    Result<std::unique_ptr<WebPage>> openPage(WebPage::Setup setup) override;

    /// Null until a page has been opened, which `ChessComBridge::page()` does. Whoever opened it owns it.
    FakeWebPage *page = nullptr;
    int attempts = 0;

    /// Set it for an engine that cannot open pages.
    QString failure;
};
