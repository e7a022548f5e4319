#include "platform/linux/SecretStore.h"

#include <libsecret/secret.h>

namespace {

/// Matches by attributes alone, so that an item is found whichever program stored it.
constexpr SecretSchema schema = {
    .name = "org.freedesktop.Secret.Generic",
    .flags = SECRET_SCHEMA_DONT_MATCH_NAME,
    .attributes = {{"service", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"account", SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

/// libsecret fails without an error when the user dismisses the prompt that unlocks the keyring.
Error failure(const GError *error)
{
    return {error ? QString::fromUtf8(error->message) : "Der Schlüsselbund ist gesperrt"};
}

GHashTable *itemsOf(const QByteArray &service)
{
    return secret_attributes_build(&schema, "service", service.constData(), nullptr);
}

Result<std::optional<QByteArray>> readSecret(const QByteArray &service)
{
    g_autoptr(GHashTable) attributes = itemsOf(service);
    g_autoptr(GError) error = nullptr;
    g_autoptr(SecretValue) value = secret_service_lookup_sync(nullptr, &schema, attributes, nullptr, &error);
    if (error)
        return failure(error);
    if (!value)
        return {std::nullopt};

    gsize length = 0;
    const char *bytes = secret_value_get(value, &length);
    return {QByteArray(bytes, qsizetype(length))};
}

Result<void> addSecret(const QByteArray &service, const QByteArray &account, const QByteArray &secret)
{
    g_autoptr(GHashTable) attributes =
        secret_attributes_build(&schema, "service", service.constData(), "account", account.constData(), nullptr);
    g_autoptr(SecretValue) value = secret_value_new(secret.constData(), secret.size(), "text/plain");
    g_autoptr(GError) error = nullptr;
    const QByteArray label = "Tavirel (" + service + ')';
    if (!secret_service_store_sync(nullptr, &schema, attributes, SECRET_COLLECTION_DEFAULT, label.constData(), value,
                                   nullptr, &error))
        return failure(error);
    return {};
}

// Item by item, because libsecret's own clearing passes over locked items without a word.
Result<void> removeSecrets(const QByteArray &service)
{
    g_autoptr(GHashTable) attributes = itemsOf(service);
    g_autoptr(GError) error = nullptr;
    const auto flags = SecretSearchFlags(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK);
    g_autolist(SecretItem) items = secret_service_search_sync(nullptr, &schema, attributes, flags, nullptr, &error);
    if (error)
        return failure(error);

    for (const GList *item = items; item; item = item->next) {
        if (!secret_item_delete_sync(static_cast<SecretItem *>(item->data), nullptr, &error))
            return failure(error);
    }
    return {};
}

} // namespace

/// The entry of the module that SystemKeychain loads. libsecret and GLib's object system come with it, so that the
/// program's start does not load them.
class KeychainModule final : public QObject, public SecretStore
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SecretStore_iid)
    Q_INTERFACES(SecretStore)

public:
    Result<std::optional<QByteArray>> read(const QByteArray &service) override { return readSecret(service); }

    Result<void> add(const QByteArray &service, const QByteArray &account, const QByteArray &secret) override
    {
        return addSecret(service, account, secret);
    }

    Result<void> remove(const QByteArray &service) override { return removeSecrets(service); }

    void disconnect() override { secret_service_disconnect(); }
};

#include "KeychainModule.moc"
