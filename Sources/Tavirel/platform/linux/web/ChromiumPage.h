#pragma once

#include "platform/WebPage.h"

#include <QWebChannel>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <map>

class QWebEngineLoadingInfo;

/// The one object that a document can reach, and only through Relay.js.
class PageRelay final : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE void post(const QString &origin, const QString &text) { emit posted(QUrl(origin), text); }
    Q_INVOKABLE void answer(const QString &origin, const QString &json) { emit answered(QUrl(origin), json); }

signals:
    void posted(const QUrl &origin, const QString &text);
    void answered(const QUrl &origin, const QString &json);
};

class ChromiumPage final : public QObject, public WebPage
{
public:
    explicit ChromiumPage(Setup setup);
    ~ChromiumPage() override;

    void load(const QUrl &url) override;
    Task call(const QString &object, const QString &function, const QJsonArray &arguments,
              Callback<QJsonValue> done) override;
    void showIn(QWidget *host) override;

private:
    void installScripts();
    void evaluate(const QString &script, const std::function<void(const QVariant &)> &done);
    void followLoading(const QWebEngineLoadingInfo &loading);
    void recoverFromCrash();
    void receiveAnswer(const QUrl &origin, const QString &json);
    void failLostCalls();
    void failCallsBefore(int firstKept);
    void finishCall(int id, Result<QJsonValue> result);

    const Setup m_setup;
    std::map<int, Reply<QJsonValue>> m_calls;
    int m_nextCall = 1;
    bool m_awaitingStart = false;

    // Cookies reach the disk only if view, page and profile go in this order, which is from the last member upwards.
    PageRelay m_relay;
    QWebChannel m_channel;
    QWebEngineProfile m_profile;
    std::unique_ptr<QWebEnginePage> m_page;
    QWidget m_parking;
    QWebEngineView m_view;
};
