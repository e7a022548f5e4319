/*
 * Stands in for a web page: it notes the program's calls as text, keeps their callbacks until the
 * test replies, and passes snapshots to the page's message handler as JSON.
 */
#include "support/fakes/FakeWebPage.h"

#include "platform/Servers.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

Task FakeWebPage::call(const QString &, const QString &function, const QJsonArray &arguments, Callback<QJsonValue> done)
{
    // Cuts the brackets off the compact array: the argument list ["e2e4"] for `move` is noted as
    // move("e2e4"). The name of the object is left out.
    const QString list = QJsonDocument(arguments).toJson(QJsonDocument::Compact);
    calls << function + '(' + list.sliced(1).chopped(1) + ')';
    return m_unanswered.emplace_back(std::move(done)).task();
}

void FakeWebPage::post(const ChessComState &snapshot) const
{
    const QJsonObject json{
        {"url", snapshot.url},
        {"loggedIn", snapshot.loggedIn},
        {"lobby", snapshot.lobby},
        {"user", snapshot.user},
        {"board", snapshot.board},
        {"mode", snapshot.mode},
        {"playingAs", snapshot.playingAs},
        {"sans", QJsonArray::fromStringList(snapshot.sans)},
        {"startFen", snapshot.startFen},
        {"over", snapshot.over},
        {"result", snapshot.result},
        {"white", snapshot.white},
        {"black", snapshot.black},
        {"whiteElo", snapshot.whiteElo},
        {"blackElo", snapshot.blackElo},
        {"termination", snapshot.termination},
        {"whiteClock", snapshot.whiteClock},
        {"blackClock", snapshot.blackClock},
    };
    // The handler gets JSON bytes rather than the struct, so the keys above must match those it
    // reads.
    setup.onMessage(Servers::chessCom(), QJsonDocument(json).toJson());
}

void FakeWebPage::reply(Result<QJsonValue> result)
{
    ASSERT_FALSE(m_unanswered.empty()) << "no call is waiting for an answer";
    // The newest call comes first: with two waiting, the first reply goes to the second call. It
    // leaves the queue before it is answered, because its callback may make another call.
    const Reply<QJsonValue> latest = m_unanswered.back();
    m_unanswered.pop_back();
    latest(std::move(result));
}

Result<std::unique_ptr<WebPage>> FakeWebEngine::openPage(WebPage::Setup setup)
{
    // Failed attempts count too.
    ++attempts;
    if (!failure.isEmpty())
        return Error{failure};
    auto opened = std::make_unique<FakeWebPage>(std::move(setup));
    // Only observes: the caller receives the ownership, so the pointer is good for as long as the
    // caller keeps the page.
    page = opened.get();
    return std::unique_ptr<WebPage>(std::move(opened));
}
