#pragma once

#include "support/programs/RunningApp.h"
#include "support/programs/SimulatedTable.h"

/// Lets the program see the table: `RunningApp app(nearTable(table))`.
inline RunningApp::Options nearTable(const SimulatedTable &table, RunningApp::Options options = {})
{
    const QProcessEnvironment environment = table.environment();
    for (const QString &variable : environment.keys())
        options.environment.insert(variable, environment.value(variable));
    return options;
}

/// The program also knows the table's board, so it connects by itself, and without the greeting.
inline RunningApp::Options atTable(const SimulatedTable &table, RunningApp::Options options = {})
{
    options.settings.insert({{"boardID", SimulatedTable::boardID().toString(QUuid::WithoutBraces)},
                             {"boardName", SimulatedTable::boardName()},
                             {"greetingOnConnect", false}});
    return nearTable(table, std::move(options));
}
