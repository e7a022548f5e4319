/*
 * Speaks just enough HTTP/1.1 for one request per connection. HttpServer wraps each accepted
 * socket in an HttpExchange, which gathers bytes until the request is complete and then calls the
 * handler once. The handler answers with respond(), or keeps the exchange and streams with
 * beginStream(), send() and endStream(). What is sent after the connection has closed is dropped.
 */
#include "support/servers/HttpServer.h"

HttpExchange::HttpExchange(QTcpSocket *socket, std::function<void(HttpExchange &)> onRequest)
    : QObject(socket)
    , m_socket(socket)
{
    socket->setSocketOption(QAbstractSocket::LowDelayOption, true);
    connect(socket, &QTcpSocket::readyRead, this, [this, onRequest = std::move(onRequest)] {
        if (method.isEmpty() && readRequest())
            onRequest(*this);
    });
}

void HttpExchange::respond(int status, const QByteArray &content, const QByteArray &header)
{
    if (!isOpen())
        return;
    // `header` must not be empty, or the blank line in its place would end the head before
    // Content-Length.
    writeHead(status, header + "\r\nContent-Length: " + QByteArray::number(content.size()));
    m_socket->write(content);
    m_socket->disconnectFromHost();
}

void HttpExchange::beginStream(int status)
{
    if (isOpen())
        writeHead(status, "Content-Type: application/x-ndjson\r\nTransfer-Encoding: chunked");
}

void HttpExchange::send(const QByteArray &chunk)
{
    if (!isOpen())
        return;
    // The size is written in hexadecimal: 20 bytes are announced as "14".
    m_socket->write(QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n");
    m_socket->flush();
}

void HttpExchange::endStream()
{
    // A chunk of size 0 ends the body, so other callers of send() must pass some content.
    send({});
    m_socket->disconnectFromHost();
}

bool HttpExchange::readRequest()
{
    const QByteArray separator = "\r\n\r\n";
    m_received += m_socket->readAll();
    const qsizetype headSize = m_received.indexOf(separator);
    if (headSize < 0)
        return false;

    QByteArrayList lines = m_received.first(headSize).split('\n');
    const QByteArrayList requestLine = lines.takeFirst().split(' ');
    for (const QByteArray &line : std::as_const(lines)) {
        const qsizetype colon = line.indexOf(':');
        headers[line.left(colon).toLower()] = line.mid(colon + 1).trimmed();
    }

    // Without a Content-Length the expected size is 0, and the request is complete with its head.
    body = m_received.sliced(headSize + separator.size());
    if (body.size() < headers.value("content-length").toInt())
        return false;
    // Set only when all has arrived, since a method that is not empty keeps the constructor's slot
    // from handing the request on again.
    method = requestLine.value(0);
    target = requestLine.value(1);
    return true;
}

void HttpExchange::writeHead(int status, const QByteArray &headerLines)
{
    m_socket->write("HTTP/1.1 " + QByteArray::number(status) + " Status\r\nConnection: close\r\n" + headerLines
                    + "\r\n\r\n");
}

HttpServer::HttpServer(const std::function<void(HttpExchange &)> &onRequest)
{
    if (!m_server.listen(QHostAddress::LocalHost))
        qFatal("No loopback port: %s", qUtf8Printable(m_server.errorString()));
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this, onRequest] {
        // The server owns its sockets and each socket owns its exchange, so nothing here needs
        // deleting.
        while (QTcpSocket *socket = m_server.nextPendingConnection())
            new HttpExchange(socket, onRequest);
    });
}
