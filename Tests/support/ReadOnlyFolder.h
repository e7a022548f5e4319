#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

/// While this lives, nothing can be added to the folder or removed from it, not even by root: the thread that made it
/// gives up the right to override the folder's permissions until then.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(QString path) : m_path(std::move(path))
    {
        QDir().mkpath(m_path);
        m_permissions = QFile::permissions(m_path);
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ExeOwner);
        syscall(SYS_capget, &m_header, m_previous);
        __user_cap_data_struct lowered[2] = {m_previous[0], m_previous[1]};
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_FOWNER})
            lowered[capability / 32].effective &= ~(1u << (capability % 32));
        syscall(SYS_capset, &m_header, lowered);
    }

    ~ReadOnlyFolder()
    {
        syscall(SYS_capset, &m_header, m_previous);
        QFile::setPermissions(m_path, m_permissions);
    }
    Q_DISABLE_COPY_MOVE(ReadOnlyFolder)

    /// Whether the folder really refuses a new file; a test without it would prove nothing.
    bool holds() const
    {
        QFile probe(m_path + "/probe");
        if (!probe.open(QIODevice::WriteOnly))
            return true;
        probe.remove();
        return false;
    }

private:
    QString m_path;
    QFile::Permissions m_permissions;
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_previous[2]{};
};
