#pragma once
// What the quiz program sets up at start, before its first window: its name window and its
// score window's look and ways.
void SumquestProgramStart();
