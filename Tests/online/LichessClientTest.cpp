#include "online/LichessClient.h"

#include "support/Testing.h"
#include "support/servers/LichessServer.h"

#include <QNetworkAccessManager>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>

using namespace testing;

namespace {

struct LichessClientTest : Test
{
    LichessServer server;
    QNetworkAccessManager network;
    LichessClient client{network, LichessServer::token};

    QList<QJsonObject> events;
    Answer<void> ended;
    Task stream;

    HttpExchange &openStream(int status = 200)
    {
        ended = {};
        stream = client.streamEvents([this](const QJsonObject &event) { events << event; }, ended.callback());
        HttpExchange &exchange = server.awaitHeld("/stream/event");
        exchange.beginStream(status);
        return exchange;
    }

    /// Makes a call whose last argument is the callback, and waits for its answer.
    template <typename T, typename Call, typename... Arguments>
    Answer<T> ask(Call call, Arguments... arguments)
    {
        Answer<T> answer;
        const Task task = (client.*call)(arguments..., answer.callback());
        EXPECT_FALSE(answer.result) << "answered from within the call";
        EXPECT_TRUE(answer.wait());
        return answer;
    }

    Answer<QString> challenge(const QString &user)
    {
        return ask<QString>(&LichessClient::challenge, user, 300, 3, "black", true);
    }
};

QSslConfiguration selfSigned()
{
    QProcess openssl;
    openssl.startCommand("openssl req -x509 -newkey rsa:2048 -nodes -keyout - -subj /CN=localhost");
    EXPECT_TRUE(openssl.waitForFinished(-1));
    const QByteArray pem = openssl.readAllStandardOutput();

    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setPrivateKey(QSslKey(pem, QSsl::Rsa));
    configuration.setLocalCertificate(QSslCertificate(pem));
    return configuration;
}

} // namespace

TEST_F(LichessClientTest, SpeaksTheBoardAPI)
{
    EXPECT_EQ(ask<QString>(&LichessClient::username).value(), "Erika");
    EXPECT_EQ(ask<QString>(&LichessClient::challengeAI, 8, std::nullopt, 5, "a&b=c+d é").value(), "game1");
    EXPECT_EQ(ask<void>(&LichessClient::abort, "game1").error(), "");
    EXPECT_EQ(ask<QString>(&LichessClient::challengeAI, 2, 600, 5, "white").value(), "game2");
    EXPECT_EQ(ask<void>(&LichessClient::move, "game2", "e2e4").error(), "");
    for (const auto action : {&LichessClient::offerDraw, &LichessClient::declineDraw, &LichessClient::resign})
        EXPECT_EQ(ask<void>(action, "game2").error(), "");
    EXPECT_EQ(challenge("maia9").value(), "game3");
    EXPECT_EQ(ask<void>(&LichessClient::cancelChallenge, "game3").error(), "");
    stream = client.seek(10, 5, false, "random", ended.callback());
    ASSERT_TRUE(waitUntil([&] { return server.seek(); }));

    EXPECT_THAT(server.requests,
                ElementsAre("GET /api/account", "POST /api/challenge/ai level=8&color=a%26b%3Dc%2Bd%20%C3%A9",
                            "POST /api/board/game/game1/abort",
                            "POST /api/challenge/ai level=2&color=white&clock.limit=600&clock.increment=5",
                            "POST /api/board/game/game2/move/e2e4", "POST /api/board/game/game2/draw/yes",
                            "POST /api/board/game/game2/draw/no", "POST /api/board/game/game2/resign",
                            "POST /api/challenge/maia9 clock.limit=300&clock.increment=3&color=black&rated=true",
                            "POST /api/challenge/game3/cancel",
                            "POST /api/board/seek time=10&increment=5&rated=false&color=random"));
}

TEST_F(LichessClientTest, ASuccessfulAnswerOfAnyShapeIsNoError)
{
    const std::pair<const char *, const char *> ids[] = {
        {R"({"challenge":{"id":"inner"}})", "inner"},
        {R"({"id":"outer","challenge":{"id":"inner"}})", "outer"},
        {R"({"id":7})", ""},
        {R"([{"id":"listed"}])", ""},
        {"<html>", ""},
        {"", ""},
    };
    for (const auto &[body, id] : ids) {
        server.refuse("/challenge", 200, body);
        EXPECT_EQ(challenge("maia9").value(), id) << body;
        server.refuse("/account", 200, body);
        EXPECT_EQ(ask<QString>(&LichessClient::username).value(), "?") << body;
    }
}

TEST_F(LichessClientTest, ARefusalQuotesTheServerButNeverTheToken)
{
    const std::tuple<int, QByteArray, const char *> refusals[] = {
        {429, "Too many requests %1", "Lichess antwortet mit HTTP 429: Too many requests %1"},
        {502, "<html>\nBad Gateway</html>", "Lichess antwortet mit HTTP 502: <html>\nBad Gateway</html>"},
        {500, "\xff\xfe", "Lichess antwortet mit HTTP 500: "},
        {403, QByteArray("Bearer ") + LichessServer::token, "Lichess antwortet mit HTTP 403: Bearer ***"},
    };
    for (const auto &[status, body, error] : refusals) {
        server.refuse("/account", status, body);
        EXPECT_EQ(ask<QString>(&LichessClient::username).error(), error);
    }

    client = LichessClient(network, "lip_revoked");
    const QString unauthorized = R"(Lichess antwortet mit HTTP 401: {"error":"No such token"})";
    EXPECT_EQ(ask<QString>(&LichessClient::username).error(), unauthorized);
    EXPECT_EQ(ask<void>(&LichessClient::seek, 10, 0, false, "white").error(), unauthorized);
    EXPECT_EQ(server.requests.size(), 6) << "nothing is retried";
}

TEST_F(LichessClientTest, ATypedNameCannotChangeTheRequest)
{
    EXPECT_THAT(challenge("../board/game/x/resign?a#b").error().toStdString(), HasSubstr("404"));
    EXPECT_EQ(challenge("..").error(), "Ungültiger Name: „..“");
    EXPECT_EQ(ask<void>(&LichessClient::streamGame, ".", nullptr).error(), "Ungültiger Name: „.“");

    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_EQ(server.requests[0].section(' ', 1, 1), "/api/challenge/..%2Fboard%2Fgame%2Fx%2Fresign%3Fa%23b");
}

TEST_F(LichessClientTest, TheTokenFollowsNoRedirectToAnotherOrigin)
{
    int strayRequests = 0;
    const HttpServer other([&](HttpExchange &exchange) {
        ++strayRequests;
        exchange.respond(200, "{}");
    });
    const auto redirect = [&](HttpExchange &exchange) {
        exchange.respond(307, "", "Location: " + other.root().toEncoded() + exchange.target);
    };
    server.intercept("/account", redirect);
    server.intercept("/stream", redirect);

    EXPECT_NE(ask<QString>(&LichessClient::username).error(), "");
    EXPECT_NE(ask<void>(&LichessClient::streamEvents, nullptr).error(), "");
    EXPECT_EQ(strayRequests, 0);
}

TEST_F(LichessClientTest, TheTokenGoesToNoServerWithAnUntrustedCertificate)
{
    QSslServer impostor;
    impostor.setSslConfiguration(selfSigned());
    ASSERT_TRUE(impostor.listen(QHostAddress::LocalHost));
    const ScopedVariable root("TAVIREL_LICHESS_URL", "https://localhost:" + QByteArray::number(impostor.serverPort()));

    EXPECT_THAT(ask<QString>(&LichessClient::username).error().toStdString(), HasSubstr("selbstsigniert"));
    EXPECT_THAT(ask<void>(&LichessClient::streamEvents, nullptr).error().toStdString(), HasSubstr("selbstsigniert"));
}

TEST_F(LichessClientTest, AStreamYieldsItsObjectsHoweverItIsSplit)
{
    const QByteArray lines =
        "\n{\"n\":\"Jürgen ♞\"}\n\n[{\"n\":0}]\nplain words\n{\"n\":\n\xff\n{\"n\":2}\r\n{\"n\":3}";
    const QList<QJsonObject> objects = {{{"n", "Jürgen ♞"}}, {{"n", 2}}, {{"n", 3}}};

    for (const qsizetype size : {qsizetype(1), lines.size()}) {
        events.clear();
        HttpExchange &exchange = openStream();
        for (qsizetype sent = 0; sent < lines.size(); sent += size) {
            exchange.send(lines.mid(sent, size));
            int turns = 0;
            ASSERT_TRUE(waitUntil([&] { return ++turns > 2; }));
        }
        ASSERT_TRUE(waitUntil([&] { return events.size() == 2; })) << "lines are handed over as they arrive";
        exchange.endStream();

        ASSERT_TRUE(ended.wait());
        EXPECT_EQ(ended.error(), "");
        EXPECT_EQ(events, objects);
    }
}

TEST_F(LichessClientTest, ACutStreamFailsAfterItsLastWholeLine)
{
    HttpExchange &exchange = openStream();
    exchange.send("{\"n\":1}\n{\"n\":");
    exchange.cut();

    ASSERT_TRUE(ended.wait());
    EXPECT_NE(ended.error(), "");
    EXPECT_EQ(events.size(), 1);
}

TEST_F(LichessClientTest, ACutStreamTakesNoRequestWithIt)
{
    // The request has to be waiting for its connection at the very moment, so it takes many tries.
    for (int round = 0; round < 100; ++round) {
        events.clear();
        HttpExchange &exchange = openStream();
        exchange.send("{}\n");
        ASSERT_TRUE(waitUntil([&] { return !events.isEmpty(); }));

        Answer<QString> name;
        const Task request = client.username(name.callback());
        exchange.cut();
        ASSERT_TRUE(name.wait() && ended.wait());
        ASSERT_EQ(name.error(), "");
    }
}

TEST_F(LichessClientTest, ARefusedStreamIsReadUpToTheLineThatFillsItsText)
{
    const QString heading = "Lichess antwortet mit HTTP 429: ";
    HttpExchange &endless = openStream(429);
    endless.send(QByteArray("{\"ü\":true}\n").repeated(100));
    ASSERT_TRUE(ended.wait());
    EXPECT_EQ(ended.error(), heading + QString("{\"ü\":true}").repeated(51));
    EXPECT_TRUE(waitUntil([&] { return !endless.isOpen(); }));
    EXPECT_THAT(events, IsEmpty());

    HttpExchange &oneLine = openStream(429);
    oneLine.send(QByteArray(2000, 'x'));
    oneLine.endStream();
    ASSERT_TRUE(ended.wait());
    EXPECT_EQ(ended.error(), heading + QString(2000, 'x'));
}

TEST_F(LichessClientTest, DroppingTheTaskHangsUpEvenFromWithinAHandler)
{
    int handled = 0;
    const auto dropStream = [&](const QJsonObject &) {
        stream = {};
        ++handled;
    };
    stream = client.streamEvents(dropStream, ended.callback());
    HttpExchange &exchange = server.awaitHeld("/stream/event");
    exchange.beginStream();
    exchange.send("{}\n{}\n");
    ASSERT_TRUE(waitUntil([&] { return !exchange.isOpen(); }));
    EXPECT_EQ(handled, 1);

    Task request = client.resign("game1", ended.callback());
    const HttpExchange &unanswered = server.awaitHeld("/resign");
    EXPECT_EQ(unanswered.headers.value("content-length"), "0") << "or a proxy answers 411";
    request.cancel();
    ASSERT_TRUE(waitUntil([&] { return !unanswered.isOpen(); }));
    EXPECT_FALSE(ended.result);
}

TEST_F(LichessClientTest, AnUnreachableServerIsAnError)
{
    const ScopedVariable root("TAVIREL_LICHESS_URL", "http://127.0.0.1:1");
    EXPECT_EQ(ask<QString>(&LichessClient::username).error(), "Verbindung verweigert");
    EXPECT_EQ(ask<void>(&LichessClient::streamEvents, nullptr).error(), "Verbindung verweigert");
}

TEST_F(LichessClientTest, TheTokenPageAsksForTheRightsToPlay)
{
    const QUrl page = LichessClient::tokenURL();
    EXPECT_EQ(page.path(), "/account/oauth/token/create");
    EXPECT_THAT(QUrlQuery(page).allQueryItemValues("scopes[]"), ElementsAre("board:play", "challenge:write"));
}
