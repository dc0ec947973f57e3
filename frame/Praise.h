#pragma once

// Praises a right answer: "fix_success.mp3" every other time, else the next entry of the
// praise list, rotating through "randomSound" and "randomSound1".
void praiseRotation();
