/*
 * Makes a folder refuse new files, for root by a read-only bind mount, since permissions do not
 * stop root, and for others by permissions; the destructor undoes whichever took effect.
 */
#include "support/ReadOnlyFolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <unistd.h>

namespace {

constexpr auto writable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
// Without the execute right, files inside could not be reached.
constexpr auto readOnly = QFile::ReadOwner | QFile::ExeOwner;

} // namespace

ReadOnlyFolder::ReadOnlyFolder(QString path) : m_path(std::move(path))
{
    QDir().mkpath(m_path);
    if (geteuid() == 0)
        m_mounted = QProcess::execute("mount", {"--bind", "-o", "ro", m_path, m_path}) == 0;
    else
        QFile::setPermissions(m_path, readOnly);
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    if (m_mounted)
        QProcess::execute("umount", {m_path});
    else
        QFile::setPermissions(m_path, writable);
}

bool ReadOnlyFolder::holds() const
{
    QFile probe(m_path + "/probe");
    if (!probe.open(QIODevice::WriteOnly))
        return true;
    probe.remove();
    return false;
}
