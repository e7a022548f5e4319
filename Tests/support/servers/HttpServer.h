#pragma once

#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <functional>

/// One request, and the means to answer it now or later. Each has a connection of its own.
class HttpExchange final : public QObject
{
public:
    QByteArray method;
    QByteArray target;                     ///< path and query, as they were sent
    QHash<QByteArray, QByteArray> headers; ///< by lower-case name
    QByteArray body;

    HttpExchange(QTcpSocket *socket, std::function<void(HttpExchange &)> onRequest);

    /// `header` is one further header line, without its line break.
    void respond(int status, const QByteArray &content, const QByteArray &header = "Content-Type: application/json");

    // A chunked answer
    void beginStream(int status = 200);
    void send(const QByteArray &chunk);
    void endStream();

    /// Hangs up in the middle of the answer.
    void cut() { m_socket->disconnectFromHost(); }

    bool isOpen() const { return m_socket->state() == QAbstractSocket::ConnectedState; }

private:
    bool readRequest();
    void writeHead(int status, const QByteArray &headerLines);

    QTcpSocket *m_socket;
    QByteArray m_received;
};

/// HTTP/1.1 on a free loopback port, served by the test's own event loop. Exchanges live as long as the server.
class HttpServer
{
public:
    explicit HttpServer(const std::function<void(HttpExchange &)> &onRequest);

    QUrl root() const { return {"http://127.0.0.1:" + QString::number(m_server.serverPort())}; }

private:
    QTcpServer m_server;
};
