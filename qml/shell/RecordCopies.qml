import QtQuick
import OrvaneQmlEnums 1.0

// The shell's copies of the current sensor and output records: the controller sends a
// record in parts, and each part is copied into the shell's properties of the same
// names (sensor_ID, sensorName, aktorsettings1, ...). The last part of a record tells the
// screens with the shell's refreshSensorInfosSignal / refreshAktorInfosSignal.
Connections {
    // the shell window whose properties take the copies
    property var shell: null

    function onRefrehSensorInfoEinzelnTeil1(id, settings, funktion, v1, v2, vt) {
        shell.sensor_ID = id
        shell.sensor_Settings = settings
        shell.sensorFunktion = funktion
        shell.sensorValue1 = v1
        shell.sensorValue2 = v2
        shell.sensorValueT = vt
    }
    function onRefrehSensorInfoEinzelnTeil2(su, so, hyst, name, tsu, tso, thyst, status) {
        shell.sensorSchwelleU = su
        shell.sensorSchwelleO = so
        shell.sensorHysterese = hyst
        shell.sensorName = name
        shell.sensorTemperaturSchwelleU = tsu
        shell.sensorTemperaturSchwelleO = tso
        shell.sensorTemperaturHysterese = thyst
        shell.sensorStatus = status
    }
    function onRefrehSensorInfoEinzelnTeil3(p1, k1, p2, k2) {
        shell.sensorKaliCH1P1 = p1
        shell.sensorKaliCH1K1 = k1
        shell.sensorKaliCH1P2 = p2
        shell.sensorKaliCH1K2 = k2
    }
    function onRefrehSensorInfoEinzelnTeil4(p1, k1, p2, k2) {
        shell.sensorKaliCH2P1 = p1
        shell.sensorKaliCH2K1 = k1
        shell.sensorKaliCH2P2 = p2
        shell.sensorKaliCH2K2 = k2
    }
    function onRefrehSensorInfoEinzelnTeil5(datum, offset1, offset2, delay) {
        shell.sensorKaliDatum = datum
        shell.sensor_Offset_1 = offset1
        shell.sensor_Offset_2 = offset2
        shell.sensorAlarmDelay = delay
        shell.refreshSensorInfosSignal()
    }
    function onRefrehSensorInfoEinzelnTeil6(su, so, bis, tsu, tso, tbis) {
        shell.sensorSchwelleUTemp = su
        shell.sensorSchwelleOTemp = so
        shell.sensorSchwelleBisTemp = bis
        shell.sensorTemperaturSchwelleUTemp = tsu
        shell.sensorTemperaturSchwelleOTemp = tso
        shell.sensorTemperaturBisTemp = tbis
    }
    function onRefreshAktorInfoWindowTeil0(s1, s2, status, zeitinfo, einschaltzeit) {
        shell.aktorsettings1 = s1
        shell.aktorsettings2 = s2
        shell.aktorstatus = status
        shell.aktorzeitinfo = zeitinfo
        shell.aktoreinschaltzeit = einschaltzeit
        if ((shell.aktorsettings1 & 0xff) === OrvaneEnums.AC_Funktion_Futterautomat)
            shell.alleFeederAusButtonOpacityList = 1
    }
    function onRefreshAktorInfoWindowTeil1(ein, aus, ein2, aus2, start, stop) {
        shell.aktorregelungEin = ein
        shell.aktorregelungAus = aus
        shell.aktorregelungEin2 = ein2
        shell.aktorregelungAus2 = aus2
        shell.aktorstartzeit = start
        shell.aktorstopzeit = stop
    }
    function onRefreshAktorInfoWindowTeil2(iDauer, iPause, rDauer, rPause, signal, auspegel, name) {
        shell.aktorintervallDauer = iDauer
        shell.aktorintervallPause = iPause
        shell.aktorregelungDauer = rDauer
        shell.aktorregelungPause = rPause
        shell.aktorausgangssignal = signal
        shell.aktorausgangauspegel = auspegel
        shell.aktorname = name
    }
    function onRefreshAktorInfoWindowTeil3(vorlauf, nachlauf, rampe, kali1, kali2) {
        shell.aktorvorlaufzeit = vorlauf
        shell.aktornachlaufzeit = nachlauf
        shell.aktorrampendauer = rampe
        shell.aktorkalipunkt1_sig = kali1
        shell.aktorkalipunkt2_sig = kali2
    }
    function onRefreshAktorInfoWindowTeil4(r1, r2, r3, r4, stunden, variable1) {
        shell.aktorgP_Reg1 = r1
        shell.aktorgP_Reg2 = r2
        shell.aktorgP_Reg3 = r3
        shell.aktorgP_Reg4 = r4
        shell.aktorstundenzaehler = stunden
        shell.aktorgP_Variable1 = variable1
    }
    function onRefreshAktorInfoWindowTeil5(a, b, c, d) {
        shell.aktormultiStart1 = a
        shell.aktormultiStart2 = b
        shell.aktormultiStart3 = c
        shell.aktormultiStart4 = d
    }
    function onRefreshAktorInfoWindowTeil6(a, b, c, d) {
        shell.aktormultiStop1 = a
        shell.aktormultiStop2 = b
        shell.aktormultiStop3 = c
        shell.aktormultiStop4 = d
    }
    function onRefreshAktorInfoWindowTeil7(a, b, c, d) {
        shell.aktormultiDauer1 = a
        shell.aktormultiDauer2 = b
        shell.aktormultiDauer3 = c
        shell.aktormultiDauer4 = d
    }
    function onRefreshAktorInfoWindowTeil8(a, b, c, d) {
        shell.aktormultiPause1 = a
        shell.aktormultiPause2 = b
        shell.aktormultiPause3 = c
        shell.aktormultiPause4 = d
    }
    function onRefreshAktorInfoWindowTeil9(dauer, einschaltdauer, maxpegel, steckplatz) {
        shell.aktorstatistikDauer = dauer
        shell.aktorstatistikEinschaltdauer = einschaltdauer
        shell.aktorausgangmaxpegel = maxpegel
        shell.aktortSteckplatz = steckplatz
    }
    function onRefreshAktorInfoWindowTeil10(delay, einheit, faktor, gesamt, xTage) {
        shell.aktorAlarmDelay = delay
        shell.aktorstatistikEinheit = einheit
        shell.aktorstatistikFaktor = faktor
        shell.verbrauchGesamt = gesamt
        shell.verbrauchXTage = xTage
    }
    function onRefreshAktorInfoWindowTeil11(settings3, weekdays, koppel) {
        shell.aktorsettings3 = settings3
        shell.aktorWeekdays = weekdays
        shell.aktorAlarmKoppelsteckplaetze = koppel
        shell.refreshAktorInfosSignal()
    }
}
