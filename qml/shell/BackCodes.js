.pragma library
// The back codes: the values of the shell's `popUpAktiv`. A screen sets one before it
// opens an editor or a popup; the back and refresh rules (NavigationRules.js, and the filter
// line's QuellmoorShellRules.js) read it to know what lies over the shown screen and
// where back leads. The rebuilt screen, the back rule or the home button sets it back
// to `none`. The numbers are fixed: the shells and the tests compare them.

// Nothing open: back goes by the shown screen (aktuellesFenster).
var none = 0
// An editor over the output screen: back shows the output screen again.
var outputEditor = 1
// An editor over the sensor screen: back shows the sensor screen again.
var sensorEditor = 2
// An editor over the filter settings screen: back shows the filter settings again (in
// the filter line's shell: the alarm parameters).
var filterEditor = 3
// A popup of the shell (gear menu, pause length, device lists, storage permission) or
// of a screen is open: back closes it and stays on the screen.
var popup = 4
// An editor over the device settings screen: back shows the device settings again.
var deviceSettingsEditor = 5
// An editor opened from the device window (the controller's name, the service rows, a
// feeder pause): back shows the device window again.
var deviceWindowEditor = 6
// The alarm-pause editor of the device settings screen: back shows the device settings.
var alarmPauseEditor = 7
// The recording-interval editor pushed on top: back removes it; the screen beneath
// shows again as it was.
var recordingIntervalEditor = 8
// A popup of the output screen (hour-counter reset, switch-off): back closes it.
var outputPopup = 9
// The pause of all feeders (its editor, then its notice): back or home ends the run;
// back shows the overview.
var allFeedersPause = 10
