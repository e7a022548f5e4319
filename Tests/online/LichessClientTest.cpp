/*
 * Runs LichessClient against a test server and checks both the requests that arrive there and the
 * answers that reach the callbacks. ask() makes one call and waits for its end, while openStream()
 * and challenge() leave theirs open in a member task, so that a test can act on the server's side
 * in the meantime. Network traffic takes real time; the minute after a rate limit passes through
 * the virtual scheduler instead. Letting go of a task ends its call without an answer, so each
 * test has to hold its tasks for as long as it wants a result.
 */
#include "online/LichessClient.h"

#include "online/LichessAnswers.h"
#include "support/Testing.h"
#include "support/fakes/VirtualScheduler.h"
#include "support/servers/LichessServer.h"

#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>

using namespace testing;

namespace {

struct LichessClientTest : Test
{
    LichessServer server;
    QNetworkAccessManager network;
    VirtualScheduler scheduler;
    // The client takes the network and the pause, and the pause takes the scheduler, so these
    // members must stay declared in this order.
    ServerPause serverPause{scheduler};
    LichessClient client{network, serverPause, LichessServer::token};

    QList<QJsonObject> events;
    int openings = 0;
    Answer<void> ended;
    // Declared after the members its callbacks write to, so that it is destroyed, and the call
    // dropped, before they are.
    Task stream;

    // Opens an event stream and returns the server's end of it, with the status already sent but
    // no line yet. A test may call it repeatedly: the result of the stream before is cleared, and
    // assigning the task lets go of that stream.
    HttpExchange &openStream(int status = 200)
    {
        ended = {};
        stream = client.streamEvents([this](const QJsonObject &event) { events << event; }, [this] { ++openings; },
                                     ended.callback());
        HttpExchange &exchange = server.awaitHeld("/stream/event");
        exchange.beginStream(status);
        return exchange;
    }

    /// Makes a call whose last argument is the callback, and waits for its answer.
    template <typename T, typename Call, typename... Arguments>
    Answer<T> ask(Call call, Arguments... arguments)
    {
        Answer<T> answer;
        // Held until the answer is in, since dropping the task would drop the request.
        const Task task = (client.*call)(arguments..., answer.callback());
        // A callback that ran this early would find its caller without the task, and with its own
        // state half set up.
        EXPECT_FALSE(answer.result) << "answered from within the call";
        EXPECT_TRUE(answer.wait());
        return answer;
    }

    // Stays unset if the answer ends without naming a challenge. An empty text means that an
    // object came whose id was no text.
    std::optional<QString> challengeId;
    Answer<QString> challengeAnswer;
    Task challengeTask;

    /// Sends a challenge and waits until the server has named it, or has closed its answer without.
    std::optional<QString> challenge(const QString &user)
    {
        challengeId.reset();
        challengeAnswer = {};
        const auto named = [this](const QString &id) { challengeId = id; };
        // The arguments become clock.limit, clock.increment, color and rated. The task stays open
        // on return, so challengeAnswer is usually still to come.
        challengeTask = client.challenge(user, 300, 3, "black", true, named, challengeAnswer.callback());
        EXPECT_TRUE(waitUntil([&] { return challengeId || challengeAnswer.result; }));
        return challengeId;
    }

    /// Runs the network for a while, in which time the session stands still.
    static void pause(std::chrono::milliseconds duration)
    {
        const QDeadlineTimer end(duration);
        EXPECT_TRUE(waitUntil([&] { return end.hasExpired(); }));
    }
};

// Has the openssl tool make a new key and a certificate for localhost signed with that same key.
// With "-keyout -" both arrive on standard output as one PEM text, from which QSslKey and
// QSslCertificate each pick their own block.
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

// The order of the calls matters: the server numbers games and challenges in one sequence, and the
// list of requests is compared as a whole.
TEST_F(LichessClientTest, SpeaksTheBoardAPI)
{
    EXPECT_EQ(ask<QString>(&LichessClient::username).value(), "Erika");
    // Without a time limit no clock fields are sent, so the increment of 5 is left out too. The
    // odd colour shows the escaping: & becomes %26, = %3D, + %2B and the space %20.
    EXPECT_EQ(ask<QString>(&LichessClient::challengeAI, 8, std::nullopt, 5, "a&b=c+d é").value(), "game1");
    EXPECT_EQ(ask<void>(&LichessClient::abort, "game1").error(), "");
    EXPECT_EQ(ask<QString>(&LichessClient::challengeAI, 2, 600, 5, "white").value(), "game2");
    EXPECT_EQ(ask<void>(&LichessClient::move, "game2", "e2e4", std::function<void()>()).error(), "");
    for (const auto action : {&LichessClient::offerDraw, &LichessClient::declineDraw, &LichessClient::resign})
        EXPECT_EQ(ask<void>(action, "game2").error(), "");
    EXPECT_EQ(challenge("maia9"), "game3");
    EXPECT_EQ(ask<void>(&LichessClient::cancelChallenge, "game3").error(), "");
    // The cancellation is a request of its own. The challenge's answer, open until then, closes
    // with the outcome.
    ASSERT_TRUE(challengeAnswer.wait());
    EXPECT_EQ(challengeAnswer.value(), "canceled");
    stream = client.seek(10, 5, false, "random", ended.callback());
    // A seek's answer stays open, so the test waits for the server to hold the seek and not for
    // ended.
    ASSERT_TRUE(waitUntil([&] { return server.seek(); }));

    EXPECT_THAT(
        server.requests,
        ElementsAre("GET /api/account", "POST /api/challenge/ai level=8&color=a%26b%3Dc%2Bd%20%C3%A9&variant=standard",
                    "POST /api/board/game/game1/abort",
                    "POST /api/challenge/ai level=2&color=white&variant=standard&clock.limit=600&clock.increment=5",
                    "POST /api/board/game/game2/move/e2e4", "POST /api/board/game/game2/draw/yes",
                    "POST /api/board/game/game2/draw/no", "POST /api/board/game/game2/resign",
                    "POST /api/challenge/maia9 "
                    "clock.limit=300&clock.increment=3&color=black&rated=true&variant=standard&keepAliveStream=true",
                    "POST /api/challenge/game3/cancel",
                    "POST /api/board/seek time=10&increment=5&rated=false&color=random&variant=standard"));
}

TEST_F(LichessClientTest, AChallengeStandsForAsLongAsItsAnswerIsOpen)
{
    // The wait below is four times this lifetime, so a challenge that still stands after it was
    // kept by its open answer.
    server.challengeLifetime = 50ms;
    ASSERT_EQ(challenge("maia9"), "game1");
    pause(200ms);
    EXPECT_EQ(server.openChallenge(), "game1");
    EXPECT_FALSE(challengeAnswer.result);
    server.declineChallenge("later");
    ASSERT_TRUE(challengeAnswer.wait());
    EXPECT_EQ(challengeAnswer.value(), "declined");

    ASSERT_EQ(challenge("maia9"), "game2");
    server.dropChallenge();
    ASSERT_TRUE(challengeAnswer.wait());
    // An answer that closes without an outcome is a success with an empty text, not an error.
    EXPECT_EQ(challengeAnswer.value(), "") << "no answer";

    // Once the client lets go, the server no longer keeps it.
    ASSERT_EQ(challenge("maia9"), "game3");
    challengeTask = {};
    EXPECT_TRUE(waitUntil([&] { return server.openChallenge().isEmpty(); }));
}

TEST_F(LichessClientTest, ASuccessfulAnswerOfAnyShapeIsNoError)
{
    // Each row holds the body, the id the caller is told and the final answer. An id at the top
    // goes before one inside "challenge", a number in place of an id gives an empty text, and a
    // body without an object at the start of a line names nothing.
    const std::tuple<const char *, std::optional<QString>, QString> challenges[] = {
        {R"({"challenge":{"id":"inner"}})", "inner", ""},
        {R"({"id":"outer","challenge":{"id":"inner"}})", "outer", ""},
        {R"({"id":7})", "", ""},
        {"{\"id\":\"a\"}\n{\"done\":\"declined\"}", "a", "declined"},
        {"{\"done\":7}\n{\"id\":\"b\"}", "b", ""},
        {R"([{"id":"listed"}])", std::nullopt, ""},
        {"<html>", std::nullopt, ""},
        {"", std::nullopt, ""},
    };
    for (const auto &[body, id, answer] : challenges) {
        // With status 200 this plants a successful answer with a body of the test's choosing.
        server.refuse("/challenge", 200, body);
        EXPECT_EQ(challenge("maia9"), id) << body;
        ASSERT_TRUE(challengeAnswer.wait());
        EXPECT_EQ(challengeAnswer.value(), answer) << body;
        server.refuse("/account", 200, body);
        // None of the bodies holds a user name, and the call then answers "?" instead of failing.
        EXPECT_EQ(ask<QString>(&LichessClient::username).value(), "?") << body;
    }
}

TEST_F(LichessClientTest, ARefusalQuotesTheServerButNeverTheToken)
{
    // The "%1" has to come out as it went in, so the server's text must not pass through a later
    // arg(). Bytes that are no UTF-8 leave the text empty, and a token sent back by the server is
    // masked.
    const std::tuple<int, QByteArray, const char *> refusals[] = {
        {503, "Try again %1", "Lichess antwortet mit HTTP 503: Try again %1"},
        {502, "<html>\nBad Gateway</html>", "Lichess antwortet mit HTTP 502: <html>\nBad Gateway</html>"},
        {500, "\xff\xfe", "Lichess antwortet mit HTTP 500: "},
        {403, QByteArray("Bearer ") + LichessServer::token, "Lichess antwortet mit HTTP 403: Bearer ***"},
    };
    for (const auto &[status, body, error] : refusals) {
        server.refuse("/account", status, body);
        EXPECT_EQ(ask<QString>(&LichessClient::username).error(), error);
    }

    // For a token the server does not know, advice takes the place of the server's own words. The
    // host named in it is that of the server in use.
    client = LichessClient(network, serverPause, "lip_revoked");
    const QString unauthorized =
        "Token ungültig oder abgelaufen. Erstelle auf 127.0.0.1 ein neues Token und melde dich "
        "damit an.";
    EXPECT_EQ(ask<QString>(&LichessClient::username).error(), unauthorized);
    EXPECT_EQ(ask<void>(&LichessClient::seek, 10, 0, false, "white").error(), unauthorized);
    // Four refusals and two calls with the unknown token make six.
    EXPECT_EQ(server.requests.size(), 6) << "nothing is retried";
}

TEST_F(LichessClientTest, AfterTooManyRequestsNothingIsSentForAMinute)
{
    const QString plea = "Lichess bittet, eine Minute zu warten";
    server.limitRate("/stream/event");
    EXPECT_EQ(ask<void>(&LichessClient::streamEvents, nullptr, nullptr).error(), plea);
    // Measured on the virtual clock, which has not moved since the refusal.
    EXPECT_EQ(client.pauseLeft(), 60s);

    // The server counts the program, whatever token it sends.
    const LichessClient other(network, serverPause, "lip_other");
    Answer<QString> name;
    const Task asking = other.username(name.callback());
    // Let go while it still waits for the pause to end. The count of /resign further down shows
    // that it is then not sent at all.
    Task dropped = client.resign("game1", ended.callback());
    stream = client.streamEvents(nullptr, {}, ended.callback());
    dropped = {};
    scheduler.advance(59s);
    // The clock stands one second short of the minute. The real 100 ms give a request that left
    // too early time to reach the server.
    pause(100ms);
    EXPECT_EQ(server.requests.size(), 1);

    scheduler.advance(1s);
    ASSERT_TRUE(name.wait());
    // Being told that the token is invalid shows that the waiting request did go out, and with the
    // other client's token.
    EXPECT_THAT(name.error().toStdString(), StartsWith("Token ungültig"));
    ASSERT_TRUE(waitUntil([&] { return server.eventStream(); }));
    EXPECT_EQ(server.count("/resign"), 0);

    server.limitRate("/account");
    // A second refusal starts another full minute.
    EXPECT_EQ(ask<QString>(&LichessClient::username).error(), plea);
    EXPECT_EQ(client.pauseLeft(), 60s);
}

TEST_F(LichessClientTest, AnEndlessLineEndsTheStreamAndIsNeverHeldWhole)
{
    HttpExchange &exchange = openStream();
    exchange.send("{\"n\":1}\n");
    // Sixteen such chunks make 1 MiB, so the stream should end soon after them; the loop gives up
    // at 1024 chunks, or 64 MiB.
    const QByteArray chunk(64 * 1024, 'x');
    qint64 mostHeld = 0;
    for (int chunks = 0; chunks < 1024 && !ended.result; ++chunks) {
        exchange.send(chunk);
        pause(1ms);
        // The replies are children of the network manager, so their buffers can be watched from
        // outside the client.
        for (const QNetworkReply *reply : network.findChildren<QNetworkReply *>())
            mostHeld = std::max(mostHeld, reply->bytesAvailable());
    }
    ASSERT_TRUE(ended.wait());
    EXPECT_EQ(ended.error(), "Lichess sendet eine Zeile von über 1 MiB.");
    EXPECT_EQ(events.size(), 1);
    // Without a lower bound the upper one would also hold if no reply had been found.
    EXPECT_GT(mostHeld, LichessClient::longestLine / 2) << "the buffer was not watched";
    EXPECT_LE(mostHeld, 2 * LichessClient::longestLine);

    // A line just short of it still counts.
    openStream().send(QByteArray(R"({"n":")") + QByteArray(LichessClient::longestLine - 8, 'y') + "\"}\n");
    ASSERT_TRUE(waitUntil([&] { return events.size() == 2; }));
}

TEST_F(LichessClientTest, TheLineLimitHoldsWhateverCameBefore)
{
    // Half as long again as the limit, but complete with its newline: a long line has to be
    // refused even when its end is already there.
    const QByteArray tooLong = R"({"n":")" + QByteArray(LichessClient::longestLine * 3 / 2, 'y') + "\"}\n";
    const QByteArray almostTooLong = R"({"n":")" + QByteArray(LichessClient::longestLine * 98 / 100, 'y') + "\"}\n";
    // The second round first sends a line of 98 % of the limit, which must be delivered and must
    // not change how the next line is measured.
    for (const QByteArray &before : {QByteArray(), almostTooLong}) {
        events.clear();
        HttpExchange &exchange = openStream();
        if (!before.isEmpty()) {
            exchange.send(before);
            ASSERT_TRUE(waitUntil([&] { return events.size() == 1; }));
        }
        // The {} behind the long line must not be delivered, so the number of events stays what it
        // was.
        exchange.send(tooLong + "{}\n");
        ASSERT_TRUE(ended.wait());
        EXPECT_EQ(ended.error(), "Lichess sendet eine Zeile von über 1 MiB.") << before.size();
        EXPECT_EQ(events.size(), before.isEmpty() ? 0 : 1);
    }
}

// Qt's client sends a request again, unasked, when the connection closes before an answer. One that creates or changes
// something might then be carried out twice.
TEST_F(LichessClientTest, AHangUpBeforeTheAnswerFailsTheRequestAndSendsItNoMore)
{
    const QString lost = "Lichess hat die Verbindung ohne Antwort getrennt.";
    // Cuts the connection of one matching request before a byte of answer. It works once: the last
    // call of this test uses the first path again and is answered.
    const auto hangUp = [&](const QByteArray &part) {
        server.intercept(part, [](HttpExchange &exchange) { exchange.cut(); });
    };
    hangUp("/challenge/ai");
    EXPECT_EQ(ask<QString>(&LichessClient::challengeAI, 2, 600, 5, "white").error(), lost);
    for (const auto action : {&LichessClient::resign, &LichessClient::abort, &LichessClient::offerDraw}) {
        hangUp("/game1/");
        EXPECT_EQ(ask<void>(action, "game1").error(), lost);
    }
    hangUp("/move/");
    EXPECT_EQ(ask<void>(&LichessClient::move, "game1", "e2e4", std::function<void()>()).error(), lost);
    hangUp("/seek");
    EXPECT_EQ(ask<void>(&LichessClient::seek, 10, 5, false, "white").error(), lost);
    hangUp("/challenge/maia9");
    EXPECT_EQ(challenge("maia9"), std::nullopt);
    EXPECT_EQ(challengeAnswer.error(), lost);

    // Gives a repeated request time to arrive before the count. One computer challenge, three
    // actions, a move, a seek and a challenge to a player make seven.
    pause(100ms);
    EXPECT_EQ(server.requests.size(), 7) << server.requests.join('\n').toStdString();
    // The number 1 shows that the request cut off at the start has created no game.
    EXPECT_EQ(ask<QString>(&LichessClient::challengeAI, 2, 600, 5, "white").value(), "game1")
        << "and may be tried again";
}

TEST_F(LichessClientTest, AStreamTellsWhenTheServerHasBegunToAnswer)
{
    HttpExchange &refused = openStream(503);
    refused.send("busy\n");
    refused.endStream();
    ASSERT_TRUE(ended.wait());
    // The refusal's body held a whole line, yet neither that nor its status counts as an opening.
    EXPECT_EQ(openings, 0);

    openStream();
    // Told as soon as a successful answer begins, before any line has come.
    EXPECT_TRUE(waitUntil([this] { return openings == 1; }));
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(LichessClientTest, ATypedNameCannotChangeTheRequest)
{
    // The slashes, the question mark and the hash are escaped, so the name stays a single path
    // segment and the server merely fails to find it.
    EXPECT_EQ(challenge("../board/game/x/resign?a#b"), std::nullopt);
    EXPECT_THAT(challengeAnswer.error().toStdString(), HasSubstr("404"));
    // Dots are not changed by escaping, and as a path segment of their own they would lead to
    // another address. Such names are refused before anything is sent, which is why one request is
    // all the server sees.
    EXPECT_EQ(challenge(".."), std::nullopt);
    EXPECT_EQ(challengeAnswer.error(), "Ungültiger Name: „..“");
    EXPECT_EQ(ask<void>(&LichessClient::streamGame, ".", nullptr).error(), "Ungültiger Name: „.“");

    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_EQ(server.requests[0].section(' ', 1, 1), "/api/challenge/..%2Fboard%2Fgame%2Fx%2Fresign%3Fa%23b");
}

TEST_F(LichessClientTest, TheTokenFollowsNoRedirectToAnotherOrigin)
{
    int strayRequests = 0;
    // Another port is enough to make another origin. This server would answer with success, so a
    // followed redirect would show both in the counter and in a missing error.
    const HttpServer other([&](HttpExchange &exchange) {
        ++strayRequests;
        exchange.respond(200, "{}");
    });
    const auto redirect = [&](HttpExchange &exchange) {
        // A 307 keeps the method, and the target is passed on unchanged.
        exchange.respond(307, "", "Location: " + other.root().toEncoded() + exchange.target);
    };
    server.intercept("/account", redirect);
    server.intercept("/stream", redirect);

    EXPECT_NE(ask<QString>(&LichessClient::username).error(), "");
    EXPECT_NE(ask<void>(&LichessClient::streamEvents, nullptr, nullptr).error(), "");
    EXPECT_EQ(strayRequests, 0);
}

TEST_F(LichessClientTest, TheTokenGoesToNoServerWithAnUntrustedCertificate)
{
    // Speaks TLS with a certificate that no authority has signed. Both a plain call and a stream
    // have to fail during the handshake.
    QSslServer impostor;
    impostor.setSslConfiguration(selfSigned());
    ASSERT_TRUE(impostor.listen(QHostAddress::LocalHost));
    // Set after the fixture has built its client, so the address has to be looked up when a
    // request is made.
    const ScopedVariable root("TAVIREL_LICHESS_URL", "https://localhost:" + QByteArray::number(impostor.serverPort()));

    const auto inWords = HasSubstr("ist ein Fehler aufgetreten: Das Zertifikat ist selbstsigniert");
    EXPECT_THAT(ask<QString>(&LichessClient::username).error().toStdString(), inWords);
    EXPECT_THAT(ask<void>(&LichessClient::streamEvents, nullptr, nullptr).error().toStdString(), inWords);
}

TEST_F(LichessClientTest, AStreamYieldsItsObjectsHoweverItIsSplit)
{
    // Blank lines, an array, plain words, half an object and a stray byte are skipped without
    // ending the stream. A carriage return before the newline does no harm.
    const QByteArray lines =
        "\n{\"n\":\"Jürgen ♞\"}\n\n[{\"n\":0}]\nplain words\n{\"n\":\n\xff\n{\"n\":2}\r\n{\"n\":3}";
    const QList<QJsonObject> objects = {{{"n", "Jürgen ♞"}}, {{"n", 2}}, {{"n", 3}}};

    // Once byte by byte, which splits even the two bytes of ü and the three of ♞, and once in a
    // single piece.
    for (const qsizetype size : {qsizetype(1), lines.size()}) {
        events.clear();
        HttpExchange &exchange = openStream();
        for (qsizetype sent = 0; sent < lines.size(); sent += size) {
            exchange.send(lines.mid(sent, size));
            int turns = 0;
            // Lets the event loop turn between two pieces, which might otherwise arrive joined.
            ASSERT_TRUE(waitUntil([&] { return ++turns > 2; }));
        }
        // The third object has no newline after it, so it can be handed over only when the stream
        // ends.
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

    // The whole line has been delivered by the time the error comes; the half one is lost.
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
        // The request has just been made and may not have its connection yet. The stream must fail
        // alone, and the request still get its answer.
        exchange.cut();
        ASSERT_TRUE(name.wait() && ended.wait());
        ASSERT_EQ(name.error(), "");
    }
}

TEST_F(LichessClientTest, ARefusedStreamIsReadUpToTheLineThatFillsItsText)
{
    const QString heading = "Lichess antwortet mit HTTP 503: ";
    HttpExchange &endless = openStream(503);
    // Without its newline a line has 10 characters, so the 51 quoted ones make 510 of the 1000
    // sent.
    endless.send(QByteArray("{\"ü\":true}\n").repeated(100));
    ASSERT_TRUE(ended.wait());
    EXPECT_EQ(ended.error(), heading + QString("{\"ü\":true}").repeated(51));
    // The server has not ended this stream; the client hangs up once it has enough text.
    EXPECT_TRUE(waitUntil([&] { return !endless.isOpen(); }));
    // Each line is a JSON object, but lines of a refusal are text for the error and no events.
    EXPECT_THAT(events, IsEmpty());

    // Reading stops at the end of a line and not within one, so a single line is quoted in full.
    HttpExchange &oneLine = openStream(503);
    oneLine.send(QByteArray(2000, 'x'));
    oneLine.endStream();
    ASSERT_TRUE(ended.wait());
    EXPECT_EQ(ended.error(), heading + QString(2000, 'x'));
}

TEST_F(LichessClientTest, DroppingTheTaskHangsUpEvenFromWithinAHandler)
{
    int handled = 0;
    // Clears the task from inside its own callback. Both objects are sent in one piece, so the
    // second is probably at hand already and must still not be delivered.
    const auto dropStream = [&](const QJsonObject &) {
        stream = {};
        ++handled;
    };
    stream = client.streamEvents(dropStream, {}, ended.callback());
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
    // Both calls were given this callback, and neither clearing the task nor cancel() may run it.
    EXPECT_FALSE(ended.result);
}

TEST_F(LichessClientTest, AnUnreachableServerIsAnError)
{
    // Nothing is expected to listen on port 1, so the connection is refused at once and no time
    // limit has to run out.
    const ScopedVariable root("TAVIREL_LICHESS_URL", "http://127.0.0.1:1");
    EXPECT_EQ(ask<QString>(&LichessClient::username).error(), "Verbindung verweigert");
    EXPECT_EQ(ask<void>(&LichessClient::streamEvents, nullptr, nullptr).error(), "Verbindung verweigert");
}

TEST_F(LichessClientTest, TheTokenPageAsksForTheRightsToPlay)
{
    const QUrl page = LichessClient::tokenURL();
    EXPECT_EQ(page.path(), "/account/oauth/token/create");
    // The key is repeated, once for each right.
    EXPECT_THAT(QUrlQuery(page).allQueryItemValues("scopes[]"), ElementsAre("board:play", "challenge:write"));
}
