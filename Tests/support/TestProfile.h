#pragma once

#include <QTemporaryDir>

/// Cuts this process and its children off from the user's files, display and buses.
class TestProfile
{
public:
    TestProfile();

private:
    QTemporaryDir m_home;
};
