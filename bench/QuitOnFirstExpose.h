// Ends the start-up programs as soon as their window is on screen: at the
// first expose the window has been laid out and painted, and the event loop
// then quits.
#pragma once

// Call once the application object exists, before the window is shown.
void QuitOnFirstExpose();
