#pragma once

class Desktop;
class QWidget;

/// The window with the program's name, version and credits. It deletes itself when it is closed.
QWidget *aboutPanel(Desktop &desktop);

/// Whether Stockfish, lc0 and the Maia networks came with the program, rather than being installed beside it.
bool shipsEngines();
