#pragma once

// How a terminal presents a text or a question: the bits of "Flag".
constexpr int DISPLAY_URGENT = 0x01;
constexpr int DISPLAY_ON_TERMINAL = 0x04;
constexpr int DISPLAY_READ_ALOUD = 0x08;
constexpr int DISPLAY_ON_AD_SCREEN = 0x10;
