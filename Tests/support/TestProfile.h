#pragma once

#include <QTemporaryDir>

/// Cuts this process and its children off from the user's files, display, buses and loudspeakers.
class TestProfile
{
public:
    TestProfile();

private:
    QTemporaryDir m_home;
};
