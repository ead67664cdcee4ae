// What a left-button release does while a level is played, once a drag has been ruled out: the
// mission panel's own step, the marker loop over the HUD markers and buttons with every marker
// action and tool use, and the selection of a soldier by a click on it.
#pragma once

// The release that the mission-information panel takes: only "restart" and "menu" act.
void ReleaseOnPanel(int x, int y);
// The marker loop and the selection by click, then the markers rebuilt once when anything acted.
void ReleaseInPlay(int x, int y);
