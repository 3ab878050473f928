#pragma once

/// Plays the game in a window until the player quits, and answers the exit status. The desktop program starts here, and
/// so does an app that has loaded the game as its native library.
extern "C" int quillmoorMain(int argc, char** argv);
