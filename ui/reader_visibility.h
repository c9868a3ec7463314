// A window's controls as a screen reader sees them once the window shows. Orca keeps what it last read of each
// control, and a control of a hidden window reads as neither showing nor visible; Qt 6.4 tells it "showing" when
// the window comes, never "visible", so Orca's flat review found nothing in the window. Each control is told so.
#pragma once

class QWidget;

// Once, however often it is called: every window of the application, each time it is shown.
void TellControlsVisibleWhenShown();
// Tells a screen reader now that every control of the window is visible; nothing while none listens.
void TellControlsVisible(QWidget& window);
