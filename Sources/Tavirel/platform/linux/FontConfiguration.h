#pragma once

#include <future>
#include <thread>

/// Reads the system's font configuration on a thread of its own, while the rest of the start goes on. Qt reads it
/// the first time it needs a font, and would otherwise keep the window waiting for the files and their rules.
class FontConfiguration
{
public:
    FontConfiguration();
    /// Waits for the reading, so that nothing is left running behind the program.
    ~FontConfiguration();
    FontConfiguration(const FontConfiguration &) = delete;
    FontConfiguration &operator=(const FontConfiguration &) = delete;

    /// Returns once the configuration is read; any thread may wait. Call it before the first font is used: a font
    /// that came first would read it a second time, side by side with this one.
    void await() const;

private:
    std::promise<void> m_done;
    std::shared_future<void> m_read = m_done.get_future().share();
    std::thread m_reading;
};
