// What a screen reader finds for our own widgets: a panel is a pane, a plain top-level widget a frame, radio
// buttons may name the label of their group, a line edit reads its whole text, and a window's controls read as
// visible once it shows.
#pragma once

#include <QList>

class QLabel;
class QRadioButton;

// Once, however often it is called: Qt asks the factory first for every widget it makes an interface for.
void InstallAccessibleRoles();

// The buttons are read with the label as their group's name, as a label can be the buddy of one widget only.
void TieToGroupLabel(QLabel& label, const QList<QRadioButton*>& buttons);
