// Headers every test uses, compiled once and shared by all test executables.
#include <QtCore>
#include <QtNetwork>
#include <QtTest>
