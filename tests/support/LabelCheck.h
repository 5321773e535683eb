#pragma once

#include <QStringList>

class GameHarness;

/// Reads every label on the screen, and answers a line for each that shows a raw text key or an unfilled placeholder,
/// lacks a glyph, is cut or shrunk too far, or overlaps another label of the same screen or popup.
QStringList FindLabelFaults(const GameHarness& game);
