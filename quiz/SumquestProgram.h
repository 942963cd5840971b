#pragma once
// What the quiz program sets up at start, before its first window: its score window's look
// and ways.
void SumquestProgramStart();
