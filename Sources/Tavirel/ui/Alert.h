#pragma once

#include "ui/Layout.h"

class Label;
class QDialog;

/// Lays a small dialog out as the program's alerts look: its window title as a heading, the message at a fixed width,
/// and the buttons in a row at the bottom right. The dialog keeps that size and is deleted when it closes.
void layOutAlert(QDialog &dialog, Label *message, int messageWidth, const LayoutItems &buttons);
