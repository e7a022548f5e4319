#pragma once

/// What assistive tools see of the program, beyond what each widget tells them.
namespace Accessibility {

/// Lets them find open menus and popovers from the application down: Qt leaves every popup out of the application's
/// children, so that a screen reader could follow them by the focus alone. Call it before the first widget is made.
void install();

} // namespace Accessibility
