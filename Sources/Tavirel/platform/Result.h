#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <variant>

/// Why something failed, in words fit to show to the user.
struct Error
{
    QString message;

    bool operator==(const Error &) const = default;
};

/// A value, or the error that took its place.
template <typename T>
class [[nodiscard]] Result
{
public:
    Result(T value) : m_outcome(std::move(value)) {}
    Result(Error error) : m_outcome(std::move(error)) {}

    explicit operator bool() const { return m_outcome.index() == 0; }

    const T &operator*() const { return std::get<T>(m_outcome); }
    T &operator*() { return std::get<T>(m_outcome); }
    const T *operator->() const { return &**this; }

    const Error &error() const { return std::get<Error>(m_outcome); }

private:
    std::variant<T, Error> m_outcome;
};

template <>
class [[nodiscard]] Result<void>
{
public:
    Result() = default;
    Result(Error error) : m_error(std::move(error)) {}

    explicit operator bool() const { return !m_error; }

    const Error &error() const { return m_error.value(); }

private:
    std::optional<Error> m_error;
};

/// How every asynchronous result arrives: once, on the main thread, and never before the call that asked has returned.
template <typename T>
using Callback = std::function<void(Result<T>)>;
