import QtQuick

// Kept for the screens' file set; the pause-length choice lives in the shell.
Item {
}
