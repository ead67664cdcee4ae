// Conversions between world pixels, screen pixels, rows and columns. The camera is read at the
// moment of each call; rows and columns truncate toward zero.
#pragma once

int WorldToScreenX(int x);
int WorldToScreenY(int y);
int ScreenToWorldX(int x);
int ScreenToWorldY(int y);
int PixelToRow(int y);
int PixelToCol(int x);
