// The roles a screen reader finds for our own widgets: a panel is a pane, and a plain top-level widget a frame.
#pragma once

// Once, however often it is called: Qt asks the factory first for every widget it makes an interface for.
void InstallAccessibleRoles();
