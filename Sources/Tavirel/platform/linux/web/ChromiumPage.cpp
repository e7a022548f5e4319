#include "platform/linux/web/ChromiumPage.h"

#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Servers.h"
#include "platform/Tr.h"

#include <QAction>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

using namespace std::chrono_literals;

namespace {

constexpr QSize parkedSize(900, 680);
constexpr auto crashPause = 2s;

/// A page that nobody watches must not open dialogs, nor fill the terminal with the site's warnings.
class QuietPage final : public QWebEnginePage
{
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    void javaScriptAlert(const QUrl &, const QString &) override {}
    bool javaScriptConfirm(const QUrl &, const QString &) override { return false; }
    bool javaScriptPrompt(const QUrl &, const QString &, const QString &, QString *) override { return false; }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString &, int, const QString &) override {}
};

/// Applies the function in a script file to values, which travel as JSON and so can never become code.
QString invocation(const QString &functionFile, const QJsonArray &arguments)
{
    return QString("(%1)(...%2)")
        .arg(Files::resource(functionFile), QJsonDocument(arguments).toJson(QJsonDocument::Compact));
}

QWebEngineScript userScript(const QString &source, QWebEngineScript::ScriptWorldId world,
                            QWebEngineScript::InjectionPoint moment)
{
    QWebEngineScript script;
    script.setSourceCode(source);
    script.setWorldId(world);
    script.setInjectionPoint(moment);
    script.setRunsOnSubFrames(false);
    return script;
}

} // namespace

ChromiumPage::ChromiumPage(Setup setup) : m_setup(std::move(setup)), m_profile("Tavirel")
{
    m_profile.setPersistentStoragePath(Folders::ownData() + "/Web");
    m_profile.setPersistentCookiesPolicy(QWebEngineProfile::ForcePersistentCookies);
    m_profile.setHttpUserAgent(m_setup.userAgent);
    m_page = std::make_unique<QuietPage>(&m_profile);
    installScripts();

    // These entries of the context menu would do nothing: there are no downloads and no further windows.
    for (const auto action : {QWebEnginePage::SavePage, QWebEnginePage::ViewSource, QWebEnginePage::DownloadLinkToDisk,
                              QWebEnginePage::DownloadImageToDisk, QWebEnginePage::DownloadMediaToDisk})
        m_page->action(action)->setVisible(false);

    connect(&m_relay, &PageRelay::posted, this, m_setup.onMessage);
    connect(&m_relay, &PageRelay::answered, this, &ChromiumPage::receiveAnswer);
    connect(m_page.get(), &QWebEnginePage::loadingChanged, this, &ChromiumPage::followLoading);
    connect(m_page.get(), &QWebEnginePage::renderProcessTerminated, this, &ChromiumPage::recoverFromCrash);
    connect(m_page.get(), &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest &request) {
        if (const QUrl url = request.requestedUrl(); url.scheme().startsWith("http"))
            QTimer::singleShot(0, this, [this, url] { load(url); });
    });

    // A page without a view has no size, and a hidden view's timers all but stop. So the view counts as shown, in a
    // window that never reaches the screen.
    m_parking.setAttribute(Qt::WA_DontShowOnScreen);
    m_parking.setAttribute(Qt::WA_QuitOnClose, false);
    m_parking.setFixedSize(parkedSize);
    (new QVBoxLayout(&m_parking))->setContentsMargins({});
    m_view.setPage(m_page.get());
    showIn(nullptr);
    m_parking.show();
}

ChromiumPage::~ChromiumPage()
{
    // The page reports its own end, but there is nobody left to hear it.
    m_page->disconnect(this);
    m_relay.disconnect(this);
}

void ChromiumPage::load(const QUrl &url)
{
    m_awaitingStart = true;
    m_page->load(url);
}

Task ChromiumPage::call(const QString &object, const QString &function, const QJsonArray &arguments,
                        Callback<QJsonValue> done)
{
    const int id = m_nextCall++;
    const Reply<QJsonValue> reply(std::move(done));
    m_calls.emplace(id, reply);

    evaluate(invocation(":/web/Call.js", {id, object, function, arguments}), [this, id](const QVariant &begun) {
        if (!begun.toBool())
            finishCall(id, Error{Tr::tr("Die Seite ist nicht geladen")});
    });
    return reply.task();
}

void ChromiumPage::showIn(QWidget *host)
{
    (host ? host : &m_parking)->layout()->addWidget(&m_view);
    m_view.show();
    if (host)
        m_view.setFocus();
}

// The channel stays in a world of its own, out of the site's reach, where the relay vouches for the origin.
void ChromiumPage::installScripts()
{
    m_channel.registerObject("relay", &m_relay);
    m_page->setWebChannel(&m_channel, QWebEngineScript::ApplicationWorld);

    const QString relay =
        Files::resource(":/qtwebchannel/qwebchannel.js") + ';' + invocation(":/web/Relay.js", {m_setup.messageEvent});
    m_page->scripts().insert(userScript(relay, QWebEngineScript::ApplicationWorld, QWebEngineScript::DocumentCreation));
    m_page->scripts().insert(userScript(m_setup.script, QWebEngineScript::MainWorld, QWebEngineScript::DocumentReady));
}

// The result is queued: runJavaScript() calls back at once without a render process, and also as the page is destroyed.
void ChromiumPage::evaluate(const QString &script, const std::function<void(const QVariant &)> &done)
{
    m_page->runJavaScript(script, QWebEngineScript::MainWorld, [this, done](const QVariant &result) {
        QTimer::singleShot(0, this, [done, result] { done(result); });
    });
}

void ChromiumPage::followLoading(const QWebEngineLoadingInfo &loading)
{
    if (loading.status() == QWebEngineLoadingInfo::LoadStartedStatus) {
        m_awaitingStart = false;
        return;
    }
    failLostCalls();

    // A navigation that gave way to a newer one has not ended: whoever waits is waiting for the newer one.
    if (!m_awaitingStart && loading.status() != QWebEngineLoadingInfo::LoadStoppedStatus)
        m_setup.onLoadEnded();
}

void ChromiumPage::recoverFromCrash()
{
    QTimer::singleShot(crashPause, this, [this] { m_page->triggerAction(QWebEnginePage::Reload); });
    failCallsBefore(m_nextCall);
}

// Any document can dispatch the event that carries answers, also one of a site that a link has led to.
void ChromiumPage::receiveAnswer(const QUrl &origin, const QString &json)
{
    if (!Servers::sameOrigin(origin, m_setup.answeringOrigin))
        return;
    const QJsonObject answer = QJsonDocument::fromJson(json.toUtf8()).object();
    const QJsonValue error = answer["error"];
    finishCall(answer["id"].toInt(), error.isString() ? Error{error.toString()} : Result(answer["value"]));
}

// Not every navigation replaces the document, so the document is asked which calls are its own.
void ChromiumPage::failLostCalls()
{
    if (m_calls.empty())
        return;
    evaluate("window[Symbol.for('tavirel.firstCall')]", [this, next = m_nextCall](const QVariant &first) {
        failCallsBefore(first.toInt() > 0 ? first.toInt() : next);
    });
}

void ChromiumPage::failCallsBefore(int firstKept)
{
    while (!m_calls.empty() && m_calls.begin()->first < firstKept)
        finishCall(m_calls.begin()->first, Error{Tr::tr("Die Seite hat gewechselt")});
}

void ChromiumPage::finishCall(int id, Result<QJsonValue> result)
{
    if (const auto waiting = m_calls.extract(id))
        waiting.mapped()(std::move(result));
}
