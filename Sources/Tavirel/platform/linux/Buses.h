#pragma once

/// Connects the program to the session and the system bus. Qt connects on first use and keeps the caller waiting for
/// the bus to answer; called on a thread of its own as the program starts, the window never waits for it. Any thread
/// may call it once the application object exists.
void connectToBuses();
