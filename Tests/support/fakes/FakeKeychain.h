/*
 * Keeps items in a list that the test can fill and inspect. Each operation settles its result
 * during the call, and answer() then hands it to the callback after `delay`. Changing `items` or
 * `failure` in between does not alter an answer under way.
 */
#pragma once

#include "platform/Keychain.h"
#include "platform/Scheduler.h"

#include <QList>

/// A keychain in memory. Changes take effect at once; answers arrive through the scheduler.
class FakeKeychain final : public Keychain
{
public:
    struct Item
    {
        QString service;
        QString account;
        QByteArray secret;

        bool operator==(const Item &) const = default;
    };

    QList<Item> items;
    int additions = 0;
    std::optional<Error> failure; ///< while set, every operation fails with it
    Scheduler::Duration delay = 0ms;

    explicit FakeKeychain(Scheduler &scheduler) : m_scheduler(scheduler) {}

    Task read(const QString &service, Callback<std::optional<QByteArray>> done) override
    {
        // Takes the first item of the service. Finding none is a success with an empty optional,
        // not an error.
        const auto found = std::ranges::find(std::as_const(items), service, &Item::service);
        return answer<std::optional<QByteArray>>(found == items.cend() ? std::nullopt : std::optional(found->secret),
                                                 std::move(done));
    }

    Task add(const QString &service, const QString &account, const QByteArray &secret, Callback<void> done) override
    {
        // Counts failed attempts too. Duplicates are not rejected: a second item for the same
        // service is appended, and read() goes on finding the first.
        ++additions;
        if (!failure)
            items.append({service, account, secret});
        return answer<void>({}, std::move(done));
    }

    Task remove(const QString &service, Callback<void> done) override
    {
        // Removes all items of the service; if there are none, that is a success as well.
        if (!failure)
            items.removeIf([&](const Item &item) { return item.service == service; });
        return answer<void>({}, std::move(done));
    }

private:
    template <typename T>
    Task answer(Result<T> success, Callback<T> done)
    {
        // `failure` outweighs the outcome, so read() fails even for an item that exists.
        const Result<T> result = failure ? *failure : success;
        return m_scheduler.after(delay, [result, done = std::move(done)] { done(result); });
    }

    Scheduler &m_scheduler;
};
