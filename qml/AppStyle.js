.pragma library
// The screens' one style library: edition and platform flags, colours, sizes, version
// strings, the current language and overview layout, the circle functions of the ring
// slider and, at the end of this file, the six-language text tables.
//
// The members are plain script variables shared by every screen (one instance for the
// whole engine). Assigning one later does not update items that already exist: a new
// language or border metric shows in the screens created afterwards.

// ---- values, flags and functions ----

// Edition and platform flags. This build is the maker's own edition (1); the shell
// sets the platform flags at start.
var isOrvaneApp = 1
var isPembaApp = 0
var isMobileApp = 1
var isNotApple = 1

// Colours and fonts.
var textColor = "white"
var buttonPressedColor = "#5F8BC8"
var buttonColor = "#BFC0C2"
var LogoBackground = "black"
var Schriftart = "Arial"
var OverviewItemSmallPointSize = 25
var OverviewItemBigPointSize = 30

// Border metrics; the shell and several screens assign them from their height.
var buttonBorderRadius = 10
var buttonBorderWidth = 4

// Application name, logo and versions.
var AppName = "Orvane Control App"
var LogoPfad = "qrc:/pngs/pngs/LogoOrvaneOhneSlogan.png"
var AppVersion = "02.92"
var MinFWVersion = "01.70"

// Screen language (0 German, 1 English, 2 Vietnamese, 3 French, 4 Turkish, 5 Dutch)
// and overview layout (0 standard list, 1 extended list).
var languageCount = 6
var language = 0
var ansicht = 0

// Snap points of the ring slider.
var slices = []

// Assigned by some screens, read by none.
var AppleToolBarFaktor = 1
var AppleSchwellenwerteFaktor = 1.3
var deviceScreenActive = 0
var iOSButtonToolbarFaktor

// A stored language index as the text tables can use it: anything that is not a whole
// number from 0 to 5 (a damaged or foreign settings value) gives German, 0.
function validLanguage(value) {
    var n = Number(value)
    if (!isFinite(n) || Math.floor(n) !== n || n < 0 || n >= languageCount)
        return 0
    return n
}

// A stored overview layout: 1 is the extended list, anything else the standard one.
function validAnsicht(value) {
    return Number(value) === 1 ? 1 : 0
}

// The screens' one text lookup: the text of a table in the current language, or in
// `inLanguage` when given. Every text of every screen goes through it, with one
// fallback: a language that is not 0 to 5, or that the table has no text for, reads
// German; a table that is not there reads as `name`, the key the caller looked it up
// by, so that a missing text shows as its key instead of a blank ("" when no name is
// given).
function text(table, inLanguage, name) {
    var missing = name === undefined || name === null ? "" : String(name)
    if (!Array.isArray(table))
        return missing
    var t = table[validLanguage(inLanguage === undefined ? language : inLanguage)]
    if (typeof t !== "string")
        t = table[0]
    return typeof t === "string" ? t : missing
}

// Where the ray from the centre along (vX, vY) meets the circle. A zero vector has no
// direction: it gives the top of the circle.
function nearestPointOnCircle(vX, vY, centerX, centerY, radius) {
    var m = Math.sqrt(vX * vX + vY * vY)
    if (m === 0)
        return { x: centerX, y: centerY - radius }
    return { x: centerX + vX / m * radius, y: centerY + vY / m * radius }
}

// n points evenly spaced on the circle of radius R around (R, R); point 0 is the top,
// the others follow counter-clockwise on the screen.
function getSlices(numberOfSlices, R) {
    var list = []
    for (var i = 0; i < numberOfSlices; ++i) {
        var a = 2 * Math.PI * i / numberOfSlices
        list.push({ x: R - Math.sin(a) * R, y: R - Math.cos(a) * R })
    }
    return list
}

// Index of the point of the list nearest to (x, y); the first of equally near points
// wins; -1 for an empty list.
function findNearestSlice(x, y, slices) {
    var best = 1000000
    var index = -1
    if (!slices)
        return index
    for (var i = 0; i < slices.length; ++i) {
        var d = distance(x, y, slices[i].x, slices[i].y)
        if (d < best) {
            best = d
            index = i
        }
    }
    return index
}

function distance(x, y, xx, yy) {
    return Math.sqrt((x - xx) * (x - xx) + (y - yy) * (y - yy))
}

// The shell's page for a screen this build does not have yet.
var str_NochNichtVerfuegbar = ["Noch nicht verf\u00fcgbar", "Not available yet", "Ch\u01b0a c\u00f3 s\u1eb5n",
                               "Pas encore disponible", "Hen\u00fcz mevcut de\u011fil", "Nog niet beschikbaar"]

// ---- text tables: German, English, Vietnamese, French, Turkish, Dutch ----
var str_EsWirdGPSBenoetigt = ["Es wird GPS benötigt", "GPS is needed", "Cần có GPS", "Le GPS est nécessaire", "GPS gerekli", "GPS is vereist"];
var str_Aus = ["Aus", "Off", "Tắt", "Arrêt", "Kapalı", "Uit"];
var str_NameInSteuerungSpeichern = ["Name in Steuerung speichern?", "Save name to device?", "Lưu tên vào thiết bị?", "Enregistrer le nom dans l'appareil ?", "Ad cihaza kaydedilsin mi?", "Naam in apparaat opslaan?"];
var str_IpAdresse = ["IP Adresse", "IP Address", "Địa chỉ IP", "Adresse IP", "IP adresi", "IP-adres"];
var str_ErklaerungIP = ["Geben Sie die IP Adresse der gewünschten Steuerung ein. Die Steuerung muss im gleichen WLAN Netz wie Ihr Smartphone / Tablet / PC sein, falls kein dyn. DNS vorhanden ist.", "Please enter the IP Address of the device. If there is no dyn. DNS specified, the device must be in the same WLAN network of your Smartphone / Tablet / PC", "Vui lòng nhập địa chỉ IP của thiết bị. Nếu không có DNS động, thiết bị phải ở cùng mạng WLAN với Smartphone / Tablet / PC của bạn.", "Veuillez saisir l'adresse IP de l'appareil. Sans DNS dynamique, l'appareil doit se trouver dans le même réseau WLAN que votre smartphone / tablette / PC.", "Lütfen cihazın IP adresini girin. Dinamik DNS yoksa cihaz, akıllı telefonunuz / tabletiniz / bilgisayarınızla aynı WLAN ağında olmalıdır.", "Voer het IP-adres van het apparaat in. Zonder dynamische DNS moet het apparaat in hetzelfde WLAN-netwerk zitten als uw smartphone / tablet / pc."];
var str_Nein = ["Nein", "No", "Không", "Non", "Hayır", "Nee"];
var str_Ja = ["Ja", "Yes", "Có", "Oui", "Evet", "Ja"];
var str_Ok = ["Ok", "Ok", "Ok", "Ok", "Tamam", "Ok"];
var str_IpFehlerDialog = ["Bitte IP Adresse eintragen.\nDie IP Adresse finden Sie im Menüpunkt \"WLAN Infos\"", "Please enter valid IP address.\nYou can find the IP address in menue \"WLAN Infos\"", "Vui lòng nhập địa chỉ IP hợp lệ.\nBạn có thể tìm địa chỉ IP trong menu \"WLAN Infos\"", "Veuillez saisir une adresse IP valide.\nVous trouverez l'adresse IP dans le menu \"WLAN Infos\"", "Lütfen geçerli bir IP adresi girin.\nIP adresini \"WLAN Infos\" menüsünde bulabilirsiniz", "Voer een geldig IP-adres in.\nHet IP-adres vindt u in het menu \"WLAN Infos\""];
var str_BitteNamenVergebenSteuerung = ["Bitte vergeben Sie einen Namen für die Steuerung.", "Please enter a name for the controller.", "Vui lòng nhập tên cho thiết bị điều khiển.", "Veuillez saisir un nom pour le contrôleur.", "Lütfen kontrol cihazı için bir ad girin.", "Voer een naam in voor de besturing."];
var str_SSIDoderPasswort = ["SSID oder Passwort enthält Leerzeichen.\nIst das gewünscht?", "SSID or password contains spaces.\nIs this correct?", "SSID hoặc mật khẩu chứa khoảng trắng.\nĐiều này có đúng không?", "Le SSID ou le mot de passe contient des espaces.\nEst-ce correct ?", "SSID veya şifre boşluk içeriyor.\nBu doğru mu?", "SSID of wachtwoord bevat spaties.\nIs dit juist?"];
var str_FalschesWlanNetz = ["Bitte mit zuerst mit dem WLAN Netz Orvane_AP Verbinden.\n\nAndroid & iPhone:\n Es wird die Standort Berechtigung benötigt und die Standort Funktion bzw. der Ortungsdienst muss aktiviert sein.", "Please connect to the WLAN network Orvane_AP\nbefore pushing the connect button.\n\nAndroid & iPhone:\nPlease provide the location permission and activate location service.", "Vui lòng kết nối với mạng WLAN Orvane_AP\ntrước khi nhấn nút kết nối.\n\nAndroid & iPhone:\nVui lòng cấp quyền vị trí và bật dịch vụ định vị.", "Veuillez vous connecter au réseau WLAN Orvane_AP\navant d'appuyer sur le bouton de connexion.\n\nAndroid & iPhone :\nVeuillez accorder l'autorisation de localisation et activer le service de localisation.", "Lütfen bağlan düğmesine basmadan önce\nOrvane_AP WLAN ağına bağlanın.\n\nAndroid & iPhone:\nLütfen konum iznini verin ve konum hizmetini etkinleştirin.", "Maak eerst verbinding met het WLAN-netwerk Orvane_AP\nvoordat u op de verbindingsknop drukt.\n\nAndroid & iPhone:\nGeef toestemming voor locatie en schakel de locatievoorziening in."];
var str_WlanNichtBereit = ["iOS WLAN Verbindung nicht bereit.\nBitte warten bis das WLAN Symbol angezeigt wird.\n", "iOS WLAN connection not ready.\nPlease wait until the WLAN symbol is available.\n", "Kết nối WLAN iOS chưa sẵn sàng.\nVui lòng đợi cho đến khi biểu tượng WLAN xuất hiện.\n", "Connexion WLAN iOS pas prête.\nVeuillez attendre que le symbole WLAN s'affiche.\n", "iOS WLAN bağlantısı hazır değil.\nLütfen WLAN simgesi görünene kadar bekleyin.\n", "iOS WLAN-verbinding niet gereed.\nWacht tot het WLAN-symbool verschijnt.\n"];
var str_BitteMobileDatenAusschalten = ["Bitte schalten Sie\nwährend der Konfiguration\n die mobilen Daten aus.", "Please switch mobile data\n off while WLAN configuration.", "Vui lòng tắt dữ liệu di động\n trong khi cấu hình WLAN.", "Veuillez désactiver les données mobiles\n pendant la configuration WLAN.", "Lütfen WLAN yapılandırması sırasında\n mobil veriyi kapatın.", "Schakel mobiele data uit\n tijdens de WLAN-configuratie."];
var str_Uebersicht = ["Übersicht", "Overview", "Tổng quan", "Aperçu", "Genel bakış", "Overzicht"];
var str_Sprache = ["Sprache", "Language", "Ngôn ngữ", "Langue", "Dil", "Taal"];
var str_Teich = ["Teich", "Pond", "Ao", "Bassin", "Gölet", "Vijver"];
var str_Vorkammer = ["Vorkammer", "Pre-chamber", "Buồng trước", "Préchambre", "Ön hazne", "Voorkamer"];
var str_Filter = ["Filter", "Filter", "Bộ lọc", "Filtre", "Filtre", "Filter"];
var str_Sonstige = ["Sonstige", "Others", "Khác", "Autres", "Diğer", "Overige"];
var str_Nachfuellsensor = ["Nachfüllsensor", "Refill sensor", "Cảm biến châm nước", "Capteur de remplissage", "Doldurma sensörü", "Bijvulsensor"];
var str_ReinigungenIn24h = ["Reinigungen pro Tag", "Back-washes per day", "Số lần rửa ngược mỗi ngày", "Lavages par jour", "Günlük geri yıkama", "Spoelingen per dag"];
var str_ReinigungenIn7d = ["Reinigungen pro Woche", "Back-washes per week", "Số lần rửa ngược mỗi tuần", "Lavages par semaine", "Haftalık geri yıkama", "Spoelingen per week"];
var str_TrockenlaufschutzIn24h = ["Trockenlaufschutz pro Tag", "Dry-run protections per day", "Bảo vệ chạy khô mỗi ngày", "Protections marche à sec par jour", "Günlük kuru çalışma koruması", "Droogloopbeveiligingen per dag"];
var str_LetzteReinigung = ["Reinigung", "Back-wash", "Rửa ngược", "Lavage", "Geri yıkama", "Spoeling"];
var str_Uhrzeit = ["Uhrzeit", "Timestamp", "Thời gian", "Horodatage", "Zaman", "Tijdstip"];
var str_Sensor = ["Sensor", "Sensor", "Cảm biến", "Capteur", "Sensör", "Sensor"];
var str_Ausgang = ["Ausgang", "Output", "Đầu ra", "Sortie", "Çıkış", "Uitgang"];
var str_Steckdose = ["Steckdose", "230V Plug", "Ổ cắm 230V", "Prise 230V", "230V priz", "230V-stopcontact"];
var str_Passwort = ["Pass-\nwort", "Pass-\nword", "Mật\nkhẩu", "Mot de\npasse", "Şifre", "Wacht-\nwoord"];
var str_Verschluesselung = ["Verschlüs-\nselung", "Encry-\nption", "Mã\nhóa", "Chiffre-\nment", "Şifre-\nleme", "Versleu-\nteling"];
var str_EinstellungenAnSteuerungUebertragen = ["Einstellungen an\nSteuerung senden", "Send settings\nto device", "Gửi cài đặt\nđến thiết bị", "Envoyer les réglages\nà l'appareil", "Ayarları\ncihaza gönder", "Instellingen naar\napparaat sturen"];
var str_GespeicherteWLANNetze = ["Gespeicherte\nWLAN Netze anzeigen", "Show saved\nWLAN Networks", "Hiện mạng\nWLAN đã lưu", "Afficher les réseaux\nWLAN enregistrés", "Kayıtlı WLAN\nağlarını göster", "Opgeslagen\nWLAN-netwerken tonen"];
var str_VerfuegbareWLANNetze = ["Verfügbare\nWLAN Netze anzeigen", "Show available\nWLAN Networks", "Hiện mạng\nWLAN khả dụng", "Afficher les réseaux\nWLAN disponibles", "Mevcut WLAN\nağlarını göster", "Beschikbare\nWLAN-netwerken tonen"];
var str_Aktualisieren = ["Aktualisieren", "Refresh", "Làm mới", "Actualiser", "Yenile", "Vernieuwen"];
var str_ErklaerungPort = ["Geben Sie die dyn. DNS Adresse der gewünschten Steuerung ein. Die Steuerung muss im Router eine entsprechende Freigabe besitzen. Portbereich: 30000-31000. ", "Please enter the dyn. DNS address of your router. There must be a port forwarding for the device in your router. Port space: 30000-31000.", "Vui lòng nhập địa chỉ DNS động của bộ định tuyến. Bộ định tuyến phải có chuyển tiếp cổng cho thiết bị. Dải cổng: 30000-31000.", "Veuillez saisir l'adresse DNS dynamique de votre routeur. Votre routeur doit rediriger un port vers l'appareil. Plage de ports : 30000-31000.", "Lütfen yönlendiricinizin dinamik DNS adresini girin. Yönlendiricinizde cihaz için bir port yönlendirmesi olmalıdır. Port aralığı: 30000-31000.", "Voer het dynamische DNS-adres van uw router in. In uw router moet een port forwarding naar het apparaat ingesteld zijn. Poortbereik: 30000-31000."];
var str_SteuerungHinzufuegen = ["Steuerung hinzufügen", "Add device", "Thêm thiết bị", "Ajouter l'appareil", "Cihazı ekle", "Apparaat toevoegen"];
var str_SteuerungEntfernen = ["Steuerung entfernen", "Remove device", "Xóa thiết bị", "Supprimer l'appareil", "Cihazı kaldır", "Apparaat verwijderen"];
var str_SensorTyp = ["Sensor Typ", "Sensor type", "Loại cảm biến", "Type de capteur", "Sensör tipi", "Sensortype"];
var str_SensorWert = ["Sensor Wert", "Sensor value", "Giá trị cảm biến", "Valeur du capteur", "Sensör değeri", "Sensorwaarde"];
var str_UntereAlarmschwelle = ["Untere Alarmschwelle", "Lower Alarm Threshold", "Ngưỡng báo động dưới", "Seuil d'alarme bas", "Alt alarm eşiği", "Onderste alarmgrens"];
var str_ObereAlarmschwelle = ["Obere Alarmschwelle", "Upper Alarm Threshold", "Ngưỡng báo động trên", "Seuil d'alarme haut", "Üst alarm eşiği", "Bovenste alarmgrens"];
var str_Hysterese = ["Hysterese", "Hysteresis", "Độ trễ", "Hystérésis", "Histerezis", "Hysterese"];
var str_AlarmDelay = ["Alarm Verzögerung", "Alarm Delay", "Trì hoãn báo động", "Délai d'alarme", "Alarm gecikmesi", "Alarmvertraging"];
var str_UntereAlarmschwelleTemperatur = ["Untere Alarmschwelle °C", "Lower Alarm Threshold °C", "Ngưỡng báo động dưới °C", "Seuil d'alarme bas °C", "Alt alarm eşiği °C", "Onderste alarmgrens °C"];
var str_ObereAlarmschwelleTemperatur = ["Obere Alarmschwelle °C", "Upper Alarm Threshold °C", "Ngưỡng báo động trên °C", "Seuil d'alarme haut °C", "Üst alarm eşiği °C", "Bovenste alarmgrens °C"];
var str_HystereseTemperatur = ["Hysterese °C", "Hysteresis °C", "Độ trễ °C", "Hystérésis °C", "Histerezis °C", "Hysterese °C"];
var str_Wartungsintervall = ["Wartungsintervall", "Service interval", "Chu kỳ bảo trì", "Intervalle d'entretien", "Bakım aralığı", "Onderhoudsinterval"];
var str_ErhoehteReinigungen = ["Erhöhte Reinigungen", "High backwash cycle", "Rửa ngược nhiều", "Lavages fréquents", "Yüksek geri yıkama", "Verhoogde spoelingen"];
var str_AlarmBeiMehrAls10ReinigungenIn = ["Alarm bei mehr als 10 Reinigungen in", "Alarm when more than 10 backwashs in", "Báo động khi hơn 10 lần rửa ngược trong", "Alarme si plus de 10 lavages en", "Şu sürede 10'dan fazla yıkamada alarm", "Alarm bij meer dan 10 spoelingen in"];
var str_BenachrichtigungAlle = ["Benachrichtigung alle", "Alarm every", "Báo động mỗi", "Alarme tous les", "Bildirim aralığı", "Melding elke"];
var str_AlarmFunktion = ["Alarm Funktion", "Alarm function", "Chức năng báo động", "Fonction d'alarme", "Alarm fonksiyonu", "Alarmfunctie"];
var str_AlarmEinstellungen = ["Alarm Einstellungen", "Alarm Settings", "Cài đặt báo động", "Réglages d'alarme", "Alarm ayarları", "Alarminstellingen"];
var str_Steckplatz = ["Steckplatz", "Plug", "Khe cắm", "Emplacement", "Yuva", "Aansluiting"];
var str_SteckplatzName = ["Steckplatz Name", "Plug name", "Tên khe cắm", "Nom de l'emplacement", "Yuva adı", "Naam aansluiting"];
var str_Steuerungsname = ["Steuerungsname", "Device name", "Tên thiết bị", "Nom de l'appareil", "Cihaz adı", "Apparaatnaam"];
var str_DauerAn = ["Dauer an", "Constant on", "Bật liên tục", "Marche continue", "Sürekli açık", "Continu aan"];
var str_FilterPumpe = ["Filter Pumpe", "Spray pump", "Bơm phun rửa", "Pompe de rinçage", "Püskürtme pompası", "Spoelpomp"];
var str_FilterMotor = ["Filter Motor", "Filter motor", "Động cơ lọc", "Moteur du filtre", "Filtre motoru", "Filtermotor"];
var str_UVCLampe = ["UVC Lampe", "UVC lamp", "Đèn UVC", "Lampe UVC", "UVC lamba", "UVC-lamp"];
var str_Futterautomat = ["Futterautomat", "Feeder", "Máy cho ăn", "Nourrisseur", "Yemleme makinesi", "Voerautomaat"];
var str_Zeitregelung = ["Zeitregelung", "Time-controlled", "Điều khiển thời gian", "Commande horaire", "Zaman kontrolü", "Tijdsturing"];
var str_Kreislaufpumpe = ["Kreislaufpumpe", "Circulation pump", "Bơm tuần hoàn", "Pompe de circulation", "Sirkülasyon pompası", "Circulatiepomp"];
var str_SensorGeregelt = ["Sensorregelung", "Sensor control", "Điều khiển theo cảm biến", "Régulation par capteur", "Sensör kontrolü", "Sensorregeling"];
var str_Temperatur = ["Temperatur", "Temperature", "Nhiệt độ", "Température", "Sıcaklık", "Temperatuur"];
var str_GeraeteTemperatur = ["Gerätetemperatur", "Device temperature", "Nhiệt độ thiết bị", "Température de l'appareil", "Cihaz sıcaklığı", "Apparaattemperatuur"];
var str_TemperaturAussen = ["Temperatur außen", "Temperature outside", "Nhiệt độ bên ngoài", "Température extérieure", "Dış sıcaklık", "Buitentemperatuur"];
var str_Leitfaehigkeit = ["Leitfähigkeit", "Conductivity", "Độ dẫn điện", "Conductivité", "İletkenlik", "Geleidbaarheid"];
var str_Wasserstand = ["Wasserstand", "Water level", "Mực nước", "Niveau d'eau", "Su seviyesi", "Waterstand"];
var str_IntervallModus = ["Intervall Modus", "Interval mode", "Chế độ chu kỳ", "Mode intervalle", "Aralık modu", "Intervalmodus"];
var str_Zeitschaltuhr = ["Zeitschaltuhr", "Timer", "Hẹn giờ", "Minuterie", "Zamanlayıcı", "Schakelklok"];
var str_Kopplung = ["Kopplung", "Coupling", "Liên kết", "Couplage", "Bağlantı", "Koppeling"];
var str_MultiIntervall = ["Multi Intervall", "Multi Interval", "Đa chu kỳ", "Multi-intervalle", "Çoklu aralık", "Multi-interval"];
var str_Phase = ["Phase", "Phase", "Pha", "Phase", "Faz", "Fase"];
var str_Startzeit = ["Startzeit", "Start Time", "Thời gian bắt đầu", "Heure de début", "Başlangıç zamanı", "Starttijd"];
var str_Stopzeit = ["Stopzeit", "Stop Time", "Thời gian dừng", "Heure d'arrêt", "Durma zamanı", "Stoptijd"];
var str_Tageslicht = ["Tageslicht", "Daylight", "Ánh sáng ban ngày", "Lumière du jour", "Gün ışığı", "Daglicht"];
var str_TaeglicheAenderung = ["Tägliche Änderung", "Daily change", "Thay đổi hằng ngày", "Variation quotidienne", "Günlük değişim", "Dagelijkse wijziging"];
var str_AusWennAus = ["Aus wenn aus", "Off when off", "Tắt khi tắt", "Arrêt si arrêt", "Kapalıysa kapalı", "Uit als uit"];
var str_AusWennAn = ["Aus wenn an", "Off when on", "Tắt khi bật", "Arrêt si marche", "Açıksa kapalı", "Uit als aan"];
var str_AnWennAn = ["An wenn an", "On when on", "Bật khi bật", "Marche si marche", "Açıksa açık", "Aan als aan"];
var str_AnWennAus = ["An wenn aus", "On when off", "Bật khi tắt", "Marche si arrêt", "Kapalıysa açık", "Aan als uit"];
var str_BeiAlarmEin = ["Bei Alarm ein", "When alarm on", "Bật khi báo động", "Marche en cas d'alarme", "Alarmda açık", "Aan bij alarm"];
var str_BeiAlarmAus = ["Bei Alarm aus", "When alarm off", "Tắt khi báo động", "Arrêt en cas d'alarme", "Alarmda kapalı", "Uit bij alarm"];
var str_Aktiviert = ["Aktiviert", "Enabled", "Đã bật", "Activé", "Etkin", "Ingeschakeld"];
var str_Deaktiviert = ["Deaktiviert", "Disabled", "Đã tắt", "Désactivé", "Devre dışı", "Uitgeschakeld"];
var str_ZeitregelungAn = ["Zeitregelung an", "Time-control on", "Điều khiển thời gian bật", "Commande horaire active", "Zaman kontrolü açık", "Tijdsturing aan"];
var str_AusgangAn = ["Ausgang an", "Output on", "Đầu ra bật", "Sortie en marche", "Çıkış açık", "Uitgang aan"];
var str_AusgangAus = ["Ausgang aus", "Output off", "Đầu ra tắt", "Sortie à l'arrêt", "Çıkış kapalı", "Uitgang uit"];
var str_AnSeit = ["An seit", "On since", "Bật từ", "En marche depuis", "Şu zamandan beri açık", "Aan sinds"];
var str_SensorRegelungAn = ["Sensor Regelung an", "Sensor-control active", "Điều khiển cảm biến đang chạy", "Régulation capteur active", "Sensör kontrolü aktif", "Sensorregeling actief"];
var str_SensorRegelung = ["Sensor Regelung", "Sensor regulation", "Điều chỉnh theo cảm biến", "Régulation capteur", "Sensör regülasyonu", "Sensorregulering"];
var str_KelbinRegelung = ["Kelbin Regelung", "Kelbin control", "Điều khiển Kelbin", "Régulation Kelbin", "Kelbin kontrolü", "Kelbin-regeling"];
var str_DeltaTMax = ["Delta T Max.", "Delta T max.", "Delta T tối đa", "Delta T max.", "Delta T maks.", "Delta T max."];
var str_DauerMittelung = ["Dauer der Mittelung", "Averaging duration", "Thời gian tính trung bình", "Durée de moyennage", "Ortalama alma süresi", "Middelingsduur"];
var str_GemittelteTemperatur = ["Gemittelte Temperatur", "Average temperatur", "Nhiệt độ trung bình", "Température moyenne", "Ortalama sıcaklık", "Gemiddelde temperatuur"];
var str_AusgangPausiert = ["Ausgang pausiert", "Output paused", "Đầu ra tạm dừng", "Sortie en pause", "Çıkış duraklatıldı", "Uitgang gepauzeerd"];
var str_Pause = ["Pause", "break", "tạm dừng", "pause", "duraklama", "pauze"];
var str_PauseNoch = ["Pause noch", "Remaining pause", "Tạm dừng còn", "Pause restante", "Kalan duraklama", "Resterende pauze"];
var str_PausenzeitAktiv = ["Pausenzeit aktiv", "Break-time active", "Thời gian nghỉ đang chạy", "Temps de pause actif", "Duraklama süresi aktif", "Pauzetijd actief"];
var str_Restzeit = ["Restzeit", "Remaining time", "Thời gian còn lại", "Temps restant", "Kalan süre", "Resterende tijd"];
var str_NaechsteEinschaltzeit = ["Nächste Einschaltzeit", "Next turn-on time", "Lần bật tiếp theo", "Prochaine mise en marche", "Sonraki açılma zamanı", "Volgende inschakeltijd"];
var str_AusserhalbRegelungszeit = ["Ausserhalb Regelungszeit", "Out of regulation time", "Ngoài thời gian điều khiển", "Hors période de régulation", "Kontrol süresi dışında", "Buiten regeltijd"];
var str_AusgangManuellDeakt = ["Ausgang manuell deakt.", "Output man. switched off ", "Đầu ra tắt thủ công", "Sortie arrêtée manuellement", "Çıkış elle kapatıldı", "Uitgang handm. uitgeschakeld"];
var str_TrockenlaufschutzAn = ["Trockenlaufschutz aktiv", "Dry-run protection active", "Bảo vệ chạy khô đang hoạt động", "Protection marche à sec active", "Kuru çalışma koruması aktif", "Droogloopbeveiliging actief"];
var str_LetzteEinschaltzeit = ["Letzte Einschaltzeit", "Last turn-on time", "Lần bật cuối", "Dernière mise en marche", "Son açılma zamanı", "Laatste inschakeltijd"];
var str_Ausschaltdauer = ["Ausschaltdauer", "Power-off duration", "Thời gian tắt", "Durée d'arrêt", "Kapalı kalma süresi", "Uitschakelduur"];
var str_Einschaltdauer = ["Einschaltdauer", "Power-on duration", "Thời gian bật", "Durée de marche", "Açık kalma süresi", "Inschakelduur"];
var str_Einschaltzeit = ["Einschaltzeit", "Start time", "Thời điểm bật", "Heure de mise en marche", "Açılma zamanı", "Inschakeltijd"];
var str_Einstellungen = ["Einstellungen", "Settings", "Cài đặt", "Réglages", "Ayarlar", "Instellingen"];
var str_FilterBetriebsmodus = ["Filter Betriebsmodus", "Filter mode", "Chế độ lọc", "Mode du filtre", "Filtre modu", "Filtermodus"];
var str_Funktion = ["Funktion", "Function", "Chức năng", "Fonction", "Fonksiyon", "Functie"];
var str_ExtraFunktion = ["Extra Funktion", "Extra function", "Chức năng bổ sung", "Fonction supplémentaire", "Ek fonksiyon", "Extra functie"];
var str_Extras = ["Extras", "Extras", "Bổ sung", "Extras", "Ekstralar", "Extra's"];
var str_KeineExtraFunktion = ["Keine Extra Funktion", "No extra function", "Không có chức năng bổ sung", "Aucune fonction supplémentaire", "Ek fonksiyon yok", "Geen extra functie"];
var str_MinO2Abschaltung = ["Min. O2 Abschaltung", "Low oxygen protection", "Bảo vệ oxy thấp", "Protection oxygène bas", "Düşük oksijen koruması", "Laag-zuurstofbeveiliging"];
var str_MinLuftdruckAbschaltung = ["Min. Luftdruck Abschaltung", "Barometric pressure protection", "Bảo vệ áp suất khí quyển", "Protection pression atmosphérique", "Hava basıncı koruması", "Luchtdrukbeveiliging"];
var str_TemperaturAbschaltung = ["Temperatur Abschaltung", "Temperature protection", "Bảo vệ nhiệt độ", "Protection température", "Sıcaklık koruması", "Temperatuurbeveiliging"];
var str_TaeglFuttermenge = ["Tägl. Futtermenge", "Daily feed amount", "Lượng thức ăn hằng ngày", "Quantité journalière", "Günlük yem miktarı", "Dagelijkse voerhoeveelheid"];
var str_TaeglSteigerungsrate = ["Tägl. Steigerungsrate", "Daily increase", "Mức tăng hằng ngày", "Augmentation journalière", "Günlük artış", "Dagelijkse toename"];
var str_TemperaturKorrektur = ["Temperatur Korrektur", "Temperature correction", "Hiệu chỉnh nhiệt độ", "Correction de température", "Sıcaklık düzeltmesi", "Temperatuurcorrectie"];
var str_LichtStimulation = ["Licht Stimulation", "Light stimulation", "Kích thích ánh sáng", "Stimulation lumineuse", "Işık uyarımı", "Lichtstimulatie"];
var str_Regelungsstartzeit = ["Regelungsstartzeit", "Start of regulation", "Bắt đầu điều khiển", "Début de régulation", "Kontrol başlangıcı", "Start regeling"];
var str_Regelungsendzeit = ["Regelungsendzeit", "End of regulation", "Kết thúc điều khiển", "Fin de régulation", "Kontrol bitişi", "Einde regeling"];
var str_AusgangKopplung = ["Ausgang Kopplung", "Output coupling", "Liên kết đầu ra", "Couplage de sortie", "Çıkış bağlantısı", "Uitgangskoppeling"];
var str_AusgangEinschalten = ["Ausgang einschalten", "Switch output on", "Bật đầu ra", "Mettre la sortie en marche", "Çıkışı aç", "Uitgang inschakelen"];
var str_AusgangAusschalten = ["Ausgang ausschalten", "Switch output off", "Tắt đầu ra", "Arrêter la sortie", "Çıkışı kapat", "Uitgang uitschakelen"];
var str_FutterautomatenPausieren = ["Futterautomaten pausieren", "Pause feeding", "Tạm dừng cho ăn", "Suspendre l'alimentation", "Yemlemeyi duraklat", "Voeren pauzeren"];
var str_AusgangEinschaltenFuer = ["Ausgang einschalten\nfür ...", "Switch output\non for ...", "Bật đầu ra\ntrong ...", "Mettre la sortie\nen marche pour ...", "Çıkışı şu süre\niçin aç ...", "Uitgang inschakelen\nvoor ..."];
var str_AusgangAusschaltenPausieren = ["Ausgang ausschalten/\npausieren für ...", "Switch output off/\npause out for ...", "Tắt đầu ra/\ntạm dừng trong ...", "Arrêter la sortie/\npause pour ...", "Çıkışı kapat/\nşu süre duraklat ...", "Uitgang uitschakelen/\npauzeren voor ..."];
var str_AlarmPausierenFuer = ["Alarm pausieren für ...", "Pause alarm for ...", "Tạm dừng báo động trong ...", "Suspendre l'alarme pour ...", "Alarmı şu süre duraklat ...", "Alarm pauzeren voor ..."];
var str_MitSteckplatz = ["Mit Steckplatz", "with plug", "với khe cắm", "avec emplacement", "Yuva ile", "met aansluiting"];
var str_AktorKopplung = ["Aktor Kopplung", "Actuator coupling", "Liên kết cơ cấu chấp hành", "Couplage d'actionneur", "Aktüatör bağlantısı", "Actuatorkoppeling"];
var str_AlarmKopplung = ["Alarm Kopplung", "Alarm coupling", "Liên kết báo động", "Couplage d'alarme", "Alarm bağlantısı", "Alarmkoppeling"];
var str_AlarmAusgang = ["Alarm Ausgang", "Alarm output", "Đầu ra báo động", "Sortie d'alarme", "Alarm çıkışı", "Alarmuitgang"];
var str_Regelungsparameter = ["Regelungsparameter", "Control parameter", "Thông số điều khiển", "Paramètre de régulation", "Kontrol parametresi", "Regelparameter"];
var str_RegelungMit = ["Regelung mit ", "Control with ", "Điều khiển với ", "Régulation avec ", "Kontrol kaynağı ", "Regeling met "];
var str_EinschaltenBei = ["Einschalten bei", "Switch on at", "Bật tại", "Mise en marche à", "Açma değeri", "Inschakelen bij"];
var str_AusschaltenBei = ["Ausschalten bei", "Switch off at", "Tắt tại", "Arrêt à", "Kapatma değeri", "Uitschakelen bij"];
var str_Pausenzeit = ["Pausenzeit", "Break time", "Thời gian nghỉ", "Temps de pause", "Duraklama süresi", "Pauzetijd"];
var str_PausenzeitModus = ["Pausenzeit Modus", "Break time mode", "Chế độ thời gian nghỉ", "Mode temps de pause", "Duraklama süresi modu", "Pauzetijdmodus"];
var str_PausenzeitBeiSystemstrt = ["Pausenzeit bei System Start", "Break time @ System start", "Thời gian nghỉ khi khởi động", "Pause au démarrage du système", "Sistem başlangıcında duraklama", "Pauzetijd bij systeemstart"];
var str_MaxDauer = ["Max. Dauer", "Max. duration", "Thời gian tối đa", "Durée max.", "Maks. süre", "Max. duur"];
var str_Fuetterungsbeginn = ["Fütterungsbeginn", "Start of feeding", "Bắt đầu cho ăn", "Début de l'alimentation", "Yemleme başlangıcı", "Start voeren"];
var str_Fuetterungsende = ["Fütterungsende", "End of feeding", "Kết thúc cho ăn", "Fin de l'alimentation", "Yemleme bitişi", "Einde voeren"];
var str_EinstellungenFuetterung = ["Einstellungen Fütterung", "Feeder settings", "Cài đặt cho ăn", "Réglages d'alimentation", "Yemleme ayarları", "Voerinstellingen"];
var str_EinstellungenSensorRegelung = ["Einstellungen Sensor Regelung", "Sensor control settings", "Cài đặt điều khiển cảm biến", "Réglages régulation capteur", "Sensör kontrol ayarları", "Instellingen sensorregeling"];
var str_StatusAusgang = ["Status Ausgang", "Status Output", "Trạng thái đầu ra", "État de la sortie", "Çıkış durumu", "Status uitgang"];
var str_Status = ["Status", "Status", "Trạng thái", "État", "Durum", "Status"];
var str_MinO2Wert = ["Min. O2 Wert", "Min. O2 value", "Giá trị O2 tối thiểu", "Valeur O2 min.", "Min. O2 değeri", "Min. O2-waarde"];
var str_MinLuftdruck = ["Min. Luftdruck", "Min. barometric pressure", "Áp suất khí quyển tối thiểu", "Pression atmosphérique min.", "Min. hava basıncı", "Min. luchtdruk"];
var str_MinTemperatur = ["Min. Temperatur", "Min. temperature", "Nhiệt độ tối thiểu", "Température min.", "Min. sıcaklık", "Min. temperatuur"];
var str_MaxTemperatur = ["Max. Temperatur", "Max. temperature", "Nhiệt độ tối đa", "Température max.", "Maks. sıcaklık", "Max. temperatuur"];
var str_Futtermenge = ["Futtermenge", "Feed amount", "Lượng thức ăn", "Quantité de nourriture", "Yem miktarı", "Voerhoeveelheid"];
var str_Kalibration5Sec = ["Kalibration 5 sec", "Calibration 5 sec", "Hiệu chuẩn 5 giây", "Calibrage 5 s", "Kalibrasyon 5 sn", "Kalibratie 5 sec"];
var str_Kalibration10Sec = ["Kalibration 10 sec", "Calibration 10 sec", "Hiệu chuẩn 10 giây", "Calibrage 10 s", "Kalibrasyon 10 sn", "Kalibratie 10 sec"];
var str_Kalibration = ["Kalibration", "Calibration", "Hiệu chuẩn", "Calibrage", "Kalibrasyon", "Kalibratie"];
var str_Steigerungsrate = ["Steigerungsrate", "Increase rate", "Tỷ lệ tăng", "Taux d'augmentation", "Artış oranı", "Toename"];
var str_Modus = ["Modus", "Mode", "Chế độ", "Mode", "Mod", "Modus"];
var str_Fuetterungspause = ["Fütterungspause", "Feeding pause", "Nghỉ giữa các lần cho ăn", "Pause d'alimentation", "Yemleme arası", "Voerpauze"];
var str_Fuetterungsdauer = ["Fütterungsdauer", "Feeding duration", "Thời gian cho ăn", "Durée d'alimentation", "Yemleme süresi", "Voerduur"];
var str_TemperaturKorrekturWerte = ["Temperatur Korrekturwerte", "Temperature correction values", "Giá trị hiệu chỉnh nhiệt độ", "Valeurs de correction de température", "Sıcaklık düzeltme değerleri", "Temperatuurcorrectiewaarden"];
var str_EinstellungenZeitregelung = ["Einstellungen Zeitregelung", "Settings time control", "Cài đặt điều khiển thời gian", "Réglages commande horaire", "Zaman kontrol ayarları", "Instellingen tijdsturing"];
var str_ModusZeitregelung = ["Modus Zeitregelung", "Time control mode", "Chế độ điều khiển thời gian", "Mode commande horaire", "Zaman kontrol modu", "Modus tijdsturing"];
var str_IntervallPeriode = ["Intervall Periode", "Interval periode", "Chu kỳ lặp", "Période d'intervalle", "Aralık periyodu", "Intervalperiode"];
var str_Intervall = ["Intervall", "Interval", "Chu kỳ", "Intervalle", "Aralık", "Interval"];
var str_ZeigeTimerTable = ["Zeige Timer Table", "Show Timer Table", "Hiện bảng hẹn giờ", "Afficher la table horaire", "Zamanlayıcı tablosunu göster", "Timertabel tonen"];
var str_Dauer = ["Dauer", "Duration", "Thời lượng", "Durée", "Süre", "Duur"];
var str_Vorlaufzeit = ["Vorlaufzeit", "Turn on time", "Thời gian chạy trước", "Temps d'avance", "Ön çalışma süresi", "Voorlooptijd"];
var str_Nachlaufzeit = ["Nachlaufzeit", "Turn off time", "Thời gian chạy sau", "Temps de poursuite", "Son çalışma süresi", "Nalooptijd"];
var str_EinstellungenAusgang = ["Einstellungen Ausgang", "Output settings", "Cài đặt đầu ra", "Réglages de sortie", "Çıkış ayarları", "Uitganginstellingen"];
var str_Polaritaet = ["Polarität", "Polarity", "Cực tính", "Polarité", "Polarite", "Polariteit"];
var str_Ausgangsstaerke = ["Ausgangsstärke", "Output strength", "Cường độ đầu ra", "Puissance de sortie", "Çıkış gücü", "Uitgangssterkte"];
var str_Anlaufdauer = ["Anlaufdauer", "Start-up duration", "Thời gian khởi động", "Durée de démarrage", "Başlatma süresi", "Aanloopduur"];
var str_Speichern = ["Speichern", "Save", "Lưu", "Enregistrer", "Kaydet", "Opslaan"];
var str_Abbrechen = ["Abbrechen", "Abort", "Hủy", "Annuler", "İptal", "Annuleren"];
var str_Reinigungsparameter = ["Reinigungsparameter", "Backwash settings", "Cài đặt rửa ngược", "Paramètres de lavage", "Geri yıkama ayarları", "Spoelinstellingen"];
var str_Reinigungsdauer = ["Reinigungsdauer", "Cleaning duration", "Thời gian rửa", "Durée de lavage", "Yıkama süresi", "Spoelduur"];
var str_VorReinigungsdauer = ["Vorreinigungsdauer", "Pre-flushing duration", "Thời gian rửa trước", "Durée de prélavage", "Ön yıkama süresi", "Voorspoelduur"];
var str_NachReinigungsdauer = ["Nachreinigungsdauer", "Post-flushing duration", "Thời gian rửa sau", "Durée de post-lavage", "Son yıkama süresi", "Naspoelduur"];
var str_Spuelpause = ["Spülpause", "Cleaning pause", "Thời gian nghỉ rửa", "Pause de lavage", "Yıkama arası", "Spoelpauze"];
var str_Zwangsreinigung = ["Zwangsreinigung", "Forced clean. cycle", "Chu kỳ rửa cưỡng bức", "Cycle de lavage forcé", "Zorunlu yıkama döngüsü", "Gedwongen spoelcyclus"];
var str_ZwangsreinigungAlarm = ["Zwangsreinigung Alarm", "Forced clean. cycle alarm", "Báo động rửa cưỡng bức", "Alarme lavage forcé", "Zorunlu yıkama alarmı", "Alarm gedwongen spoeling"];
var str_AlarmBeiZwangsreinigung = ["Alarm bei Zwangsreinigung", "Alarm on forced cleaning", "Báo động khi rửa cưỡng bức", "Alarme en cas de lavage forcé", "Zorunlu yıkamada alarm", "Alarm bij gedwongen spoeling"];
var str_KeinAlarmBeiZwangsreinigung = ["Kein Alarm bei Zwangsreinigung", "No alarm on forced cleaning", "Không báo động khi rửa cưỡng bức", "Pas d'alarme en cas de lavage forcé", "Zorunlu yıkamada alarm yok", "Geen alarm bij gedwongen spoeling"];
var str_AlarmWennWartungsintervallErreicht = ["Alarm wenn Wartungsintervall erreicht", "Alarm when service interval reached", "Báo động khi đến hạn bảo trì", "Alarme à l'échéance de l'entretien", "Bakım aralığına ulaşınca alarm", "Alarm bij bereiken onderhoudsinterval"];
var str_KeinAlarmWennWartungsintervallErreicht = ["Kein Alarm wenn Wartungsintervall erreicht", "No alarm when service interval reached", "Không báo động khi đến hạn bảo trì", "Pas d'alarme à l'échéance de l'entretien", "Bakım aralığına ulaşınca alarm yok", "Geen alarm bij bereiken onderhoudsinterval"];
var str_AlarmBeiErhoehtemReinigungsintervalWartungsintervallErreicht = ["Alarm bei erhöhtem Reinigungsintervall", "Alarm on high backwash cycle", "Báo động khi rửa ngược nhiều", "Alarme si lavages fréquents", "Yüksek geri yıkamada alarm", "Alarm bij verhoogde spoelingen"];
var str_KeinAlarmBeiErhoehtemReinigungsintervalWartungsintervallErreicht = ["Kein Alarm bei erhöhtem Reinigungsintervall", "No alarm on high backwash cycle", "Không báo động khi rửa ngược nhiều", "Pas d'alarme si lavages fréquents", "Yüksek geri yıkamada alarm yok", "Geen alarm bij verhoogde spoelingen"];
var str_ZyklusIntensivreinigung = ["Zyklus Intensivreinigung", "Intensive clean. cycle", "Chu kỳ rửa tăng cường", "Cycle de lavage intensif", "Yoğun yıkama döngüsü", "Cyclus intensieve spoeling"];
var str_DauerIntensivreinigung = ["Dauer Intensivreinigung", "Duration intensive cleaning", "Thời gian rửa tăng cường", "Durée du lavage intensif", "Yoğun yıkama süresi", "Duur intensieve spoeling"];
var str_GeschwindigkeitIntensivreinigung = ["Geschw. Intensivreinigung", "Speed intensive clean.", "Tốc độ rửa tăng cường", "Vitesse du lavage intensif", "Yoğun yıkama hızı", "Snelheid intensieve spoeling"];
var str_MotorGeschwindigkeit = ["Motorgeschwindigkeit", "Motor speed", "Tốc độ động cơ", "Vitesse du moteur", "Motor hızı", "Motorsnelheid"];
var str_MotorFrequenzumrichter = ["Motor Frequenzumrichter", "Motor frequency converter", "Động cơ biến tần", "Moteur à variateur de fréquence", "Motor frekans çevirici", "Motor frequentieomvormer"];
var str_Spuelwasserstand = ["Spülwasserstand", "Flush level", "Mực nước rửa", "Niveau de lavage", "Yıkama seviyesi", "Spoelniveau"];
var str_Wasserstaende = ["Wasserstände", "Water levels", "Các mực nước", "Niveaux d'eau", "Su seviyeleri", "Waterstanden"];
var str_ZwangsreinigungBei = ["Zwangsreinigung bei", "Forced flush level", "Mức rửa cưỡng bức", "Niveau de lavage forcé", "Zorunlu yıkama seviyesi", "Niveau gedwongen spoeling"];
var str_Trockenlaufschutz = ["Trockenlaufschutz", "Dry-run protection", "Bảo vệ chạy khô", "Protection marche à sec", "Kuru çalışma koruması", "Droogloopbeveiliging"];
var str_Ueberlaufschutz = ["Überlaufschutz gepumpt", "Overflow protection pumped", "Bảo vệ tràn (bơm)", "Protection anti-débordement pompé", "Taşma koruması pompalı", "Overloopbeveiliging gepompt"];
var str_TrockenlaufschutzAnAus = ["Trockenlaufschutz an/aus", "Dry-run protection on/off", "Bảo vệ chạy khô bật/tắt", "Prot. marche à sec marche/arrêt", "Kuru çalışma koruması açık/kapalı", "Droogloopbeveiliging aan/uit"];
var str_TrockenlaufschutzGepumpt = ["Trockenlaufschutz gepumpt", "Dry-run protection pumped", "Bảo vệ chạy khô (bơm)", "Protection marche à sec pompé", "Kuru çalışma koruması pompalı", "Droogloopbeveiliging gepompt"];
var str_WLANNetzauswahl = ["Verfügbare Netze", "Available networks", "Mạng khả dụng", "Réseaux disponibles", "Mevcut ağlar", "Beschikbare netwerken"];
var str_WLANAuswahl = ["Gespeicherte Netze", "Saved networks", "Mạng đã lưu", "Réseaux enregistrés", "Kayıtlı ağlar", "Opgeslagen netwerken"];
var str_WLANEinstellungen = ["WLAN Einstellungen senden", "Send WLAN Settings", "Gửi cài đặt WLAN", "Envoyer les réglages WLAN", "WLAN ayarlarını gönder", "WLAN-instellingen verzenden"];
var str_WLANEinstellungenGesendet = ["WLAN Einstellungen übertragen", "WLAN Settings transmitted", "Đã gửi cài đặt WLAN", "Réglages WLAN transmis", "WLAN ayarları gönderildi", "WLAN-instellingen verzonden"];
var str_GeraetHinzufuegen = ["Gerät hinzufügen", "Add device", "Thêm thiết bị", "Ajouter un appareil", "Cihaz ekle", "Apparaat toevoegen"];
var str_SauerstoffAs = ["Sauerstoff [%a.s.]", "Oxygen [%a.s.]", "Oxy [%a.s.]", "Oxygène [%a.s.]", "Oksijen [%a.s.]", "Zuurstof [%a.s.]"];
var str_SauerstoffMgl = ["Sauerstoff [mg/l]", "Oxygen [mg/l]", "Oxy [mg/l]", "Oxygène [mg/l]", "Oksijen [mg/l]", "Zuurstof [mg/l]"];
var str_CO2mgl = ["CO2 [mg/l]", "CO2 [mg/l]", "CO2 [mg/l]", "CO2 [mg/l]", "CO2 [mg/l]", "CO2 [mg/l]"];
var str_DruckmBar = ["Druck [mbar]", "Pressure [mbar]", "Áp suất [mbar]", "Pression [mbar]", "Basınç [mbar]", "Druk [mbar]"];
var str_Feuchtigkeit = ["Feuchtigkeit [%]", "Humidity [%]", "Độ ẩm [%]", "Humidité [%]", "Nem [%]", "Vochtigheid [%]"];
var str_pH = ["pH [ ]", "pH [ ]", "pH [ ]", "pH [ ]", "pH [ ]", "pH [ ]"];
var str_Redox = ["Redox [mV]", "ORP [mV]", "ORP [mV]", "Redox [mV]", "Redoks [mV]", "Redox [mV]"];
var str_TemperaturGradC = ["Temperatur [°C]", "Temperature [°C]", "Nhiệt độ [°C]", "Température [°C]", "Sıcaklık [°C]", "Temperatuur [°C]"];
var str_WasserstandCm = ["Wasserstand [cm]", "Water level [cm]", "Mực nước [cm]", "Niveau d'eau [cm]", "Su seviyesi [cm]", "Waterstand [cm]"];
var str_KelbinGradC = ["Kelbin [°C]", "Kelbin [°C]", "Kelbin [°C]", "Kelbin [°C]", "Kelbin [°C]", "Kelbin [°C]"];
var str_LeitfaehigkeitUScm = ["Leitfähigkeit [uS/cm]", "Conductivity [uS/cm]", "Độ dẫn điện [uS/cm]", "Conductivité [uS/cm]", "İletkenlik [uS/cm]", "Geleidbaarheid [uS/cm]"];
var str_LeitfaehigkeitKorrektur = ["Leitfähigkeit Korrektur", "Conductivity Correction", "Hiệu chỉnh độ dẫn điện", "Correction de conductivité", "İletkenlik düzeltmesi", "Geleidbaarheidscorrectie"];
var str_Korrekturwert = ["Korrekturwert", "Correction value", "Giá trị hiệu chỉnh", "Valeur de correction", "Düzeltme değeri", "Correctiewaarde"];
var str_FestwertKorrektur = ["Festwert korrigiert", "Fix value correction", "Hiệu chỉnh giá trị cố định", "Correction par valeur fixe", "Sabit değer düzeltmesi", "Correctie vaste waarde"];
var str_SensorKorrektur = ["Sensor korrigiert", "Sensor correction", "Hiệu chỉnh theo cảm biến", "Correction par capteur", "Sensör düzeltmesi", "Sensorcorrectie"];
var str_CO2Berechnung = ["CO2 Berechnung", "CO2 Calculation", "Tính CO2", "Calcul du CO2", "CO2 hesaplama", "CO2-berekening"];
var str_Alkalinitaet = ["Alkalinität", "Alkalinity", "Độ kiềm", "Alcalinité", "Alkalinite", "Alkaliniteit"];
var str_MitSensorAn = ["Mit Sensor an", "With sensor at", "Với cảm biến tại", "Avec capteur sur", "Sensör yuvası", "Met sensor op"];
var str_PegelsensorFilter = ["Pegelsensor Filter", "Level sensor filter", "Cảm biến mực nước bộ lọc", "Capteur de niveau filtre", "Filtre seviye sensörü", "Niveausensor filter"];
var str_PegelsensorTeich = ["Pegelsensor Teich", "Level sensor pond", "Cảm biến mực nước ao", "Capteur de niveau bassin", "Gölet seviye sensörü", "Niveausensor vijver"];
var str_Pegelsensor = ["Pegelsensor", "Level sensor", "Cảm biến mực nước", "Capteur de niveau", "Seviye sensörü", "Niveausensor"];
var str_SensorAnSteckplatz1 = ["Sensor an Steckplatz 1", "Sensor at plug 1", "Cảm biến tại khe 1", "Capteur sur emplacement 1", "Sensör, yuva 1", "Sensor op aansluiting 1"];
var str_SensorAnSteckplatz2 = ["Sensor an Steckplatz 2", "Sensor at plug 2", "Cảm biến tại khe 2", "Capteur sur emplacement 2", "Sensör, yuva 2", "Sensor op aansluiting 2"];
var str_SensorAnSteckplatz3 = ["Sensor an Steckplatz 3", "Sensor at plug 3", "Cảm biến tại khe 3", "Capteur sur emplacement 3", "Sensör, yuva 3", "Sensor op aansluiting 3"];
var str_SensorAnSteckplatz4 = ["Sensor an Steckplatz 4", "Sensor at plug 4", "Cảm biến tại khe 4", "Capteur sur emplacement 4", "Sensör, yuva 4", "Sensor op aansluiting 4"];
var str_SensorAnSteckplatz5 = ["Sensor an Steckplatz 5", "Sensor at plug 5", "Cảm biến tại khe 5", "Capteur sur emplacement 5", "Sensör, yuva 5", "Sensor op aansluiting 5"];
var str_SensorAnSteckplatz6 = ["Sensor an Steckplatz 6", "Sensor at plug 6", "Cảm biến tại khe 6", "Capteur sur emplacement 6", "Sensör, yuva 6", "Sensor op aansluiting 6"];
var str_MitAusgang1Koppeln = ["Mit Ausgang 1 koppeln", "Couple with output 1", "Liên kết với đầu ra 1", "Coupler avec la sortie 1", "Çıkış 1 ile bağla", "Koppelen met uitgang 1"];
var str_MitAusgang2Koppeln = ["Mit Ausgang 2 koppeln", "Couple with output 2", "Liên kết với đầu ra 2", "Coupler avec la sortie 2", "Çıkış 2 ile bağla", "Koppelen met uitgang 2"];
var str_MitAusgang3Koppeln = ["Mit Ausgang 3 koppeln", "Couple with output 3", "Liên kết với đầu ra 3", "Coupler avec la sortie 3", "Çıkış 3 ile bağla", "Koppelen met uitgang 3"];
var str_MitAusgang4Koppeln = ["Mit Ausgang 4 koppeln", "Couple with output 4", "Liên kết với đầu ra 4", "Coupler avec la sortie 4", "Çıkış 4 ile bağla", "Koppelen met uitgang 4"];
var str_MitAusgang5Koppeln = ["Mit Ausgang 5 koppeln", "Couple with output 5", "Liên kết với đầu ra 5", "Coupler avec la sortie 5", "Çıkış 5 ile bağla", "Koppelen met uitgang 5"];
var str_MitAusgang6Koppeln = ["Mit Ausgang 6 koppeln", "Couple with output 6", "Liên kết với đầu ra 6", "Coupler avec la sortie 6", "Çıkış 6 ile bağla", "Koppelen met uitgang 6"];
var str_MitSteckdose1Koppeln = ["Mit Steckdose 1 koppeln", "Couple with 230V plug 1", "Liên kết với ổ cắm 1", "Coupler avec la prise 1", "Priz 1 ile bağla", "Koppelen met stopcontact 1"];
var str_MitSteckdose2Koppeln = ["Mit Steckdose 2 koppeln", "Couple with 230V plug 2", "Liên kết với ổ cắm 2", "Coupler avec la prise 2", "Priz 2 ile bağla", "Koppelen met stopcontact 2"];
var str_MitSteckdose3Koppeln = ["Mit Steckdose 3 koppeln", "Couple with 230V plug 3", "Liên kết với ổ cắm 3", "Coupler avec la prise 3", "Priz 3 ile bağla", "Koppelen met stopcontact 3"];
var str_SchwerkraftSystem = ["Schwerkraftsystem", "Gravity system", "Hệ thống tự chảy", "Système gravitaire", "Cazibeli sistem", "Zwaartekrachtsysteem"];
var str_GepumptesSystem = ["Gepumptes System", "Pumped System", "Hệ thống bơm", "Système pompé", "Pompalı sistem", "Gepompt systeem"];
var str_Automatikbertrieb = ["Automatikbetrieb", "Automatic mode", "Chế độ tự động", "Mode automatique", "Otomatik mod", "Automatische modus"];
var str_Zeitbetrieb = ["Zeitbetrieb", "Time-controlled", "Chế độ theo thời gian", "Mode horaire", "Zamana bağlı mod", "Tijdgestuurd"];
var str_Winterbetrieb = ["Winterbetrieb", "Winter mode", "Chế độ mùa đông", "Mode hiver", "Kış modu", "Wintermodus"];
var str_DynamicMode = ["Dynamic|Mode", "Dynamic|Mode", "Chế độ|Động", "Mode|Dynamique", "Dinamik|Mod", "Dynamische|Modus"];
var str_DynamicModeAn = ["Dynamic Mode an", "Dynamic mode on", "Chế độ động bật", "Mode dynamique activé", "Dinamik mod açık", "Dynamische modus aan"];
var str_DynamichModeAus = ["Dynamic Mode aus", "Dynamic mode off", "Chế độ động tắt", "Mode dynamique désactivé", "Dinamik mod kapalı", "Dynamische modus uit"];
var str_EcoMode = ["Eco|Mode", "Eco|Mode", "Chế độ|Eco", "Mode|Éco", "Eko|Mod", "Eco|Modus"];
var str_EcoModeAn = ["Eco Mode an", "Eco mode on", "Chế độ Eco bật", "Mode Éco activé", "Eko mod açık", "Eco-modus aan"];
var str_EcoModeAus = ["Eco Mode aus", "Eco mode off", "Chế độ Eco tắt", "Mode Éco désactivé", "Eko mod kapalı", "Eco-modus uit"];
var str_DeckelschalterTF = ["Deckelschalter TF", "Cover switch DF", "Công tắc nắp DF", "Contact de couvercle DF", "Kapak şalteri DF", "Dekselschakelaar TF"];
var str_DeckelschalterEBF = ["Deckelschalter EBF", "Cover switch EBF", "Công tắc nắp EBF", "Contact de couvercle EBF", "Kapak şalteri EBF", "Dekselschakelaar EBF"];
var str_DeckelschalterAktiviert = ["Deckelschalter aktiviert", "Cover switch enabled", "Công tắc nắp bật", "Contact de couvercle activé", "Kapak şalteri etkin", "Dekselschakelaar ingeschakeld"];
var str_DeckelschalterDeaktiviert = ["Deckelschalter deaktiviert", "Cover switch disabled", "Công tắc nắp tắt", "Contact de couvercle désactivé", "Kapak şalteri devre dışı", "Dekselschakelaar uitgeschakeld"];
var str_TrockenlaufschutzAus = ["Trockenlaufschutz aus", "Dry-run protection off", "Bảo vệ chạy khô tắt", "Prot. marche à sec désactivée", "Kuru çalışma koruması kapalı", "Droogloopbeveiliging uit"];
var str_TrockenlaufschutzGepumptAn = ["Trockenlaufschutz gepumpt an", "Dry-run protection pumped on", "Bảo vệ chạy khô (bơm) bật", "Prot. marche à sec pompé activée", "Pompalı kuru çalışma koruması açık", "Droogloopbeveiliging gepompt aan"];
var str_TrockenlaufschutzGepumptAus = ["Trockenlaufschutz gepumpt aus", "Dry-run protection pumped off", "Bảo vệ chạy khô (bơm) tắt", "Prot. marche à sec pompé désactivée", "Pompalı kuru çalışma koruması kapalı", "Droogloopbeveiliging gepompt uit"];
var str_Stundenzaehler = ["Stundenzähler", "Hours of operation", "Bộ đếm giờ hoạt động", "Compteur d'heures", "Çalışma saati sayacı", "Urenteller"];
var str_StundenzaehlerReset = ["Stundenzähler\nzurücksetzen?", "Reset hours of \noperation counter?", "Đặt lại bộ đếm\ngiờ hoạt động?", "Réinitialiser le\ncompteur d'heures ?", "Çalışma saati sayacı\nsıfırlansın mı?", "Urenteller\nresetten?"];
var str_AutoZeit = ["Auto. Zeitsync.", "Auto. time sync", "Tự động đồng bộ giờ", "Synchro. auto. de l'heure", "Otomatik saat senk.", "Autom. tijdsynchronisatie"];
var str_AlarmErinnerung = ["Alarm Erinnerungsintervall", "Alarm reminder interval", "Chu kỳ nhắc báo động", "Intervalle de rappel d'alarme", "Alarm hatırlatma aralığı", "Alarmherinneringsinterval"];
var str_AlarmKeineFuetterung = ["Alarm Fütterung ausgelassen", "Alarm Feeding skipped", "Báo động bỏ lỡ cho ăn", "Alarme alimentation manquée", "Atlanan yemleme alarmı", "Alarm voeren overgeslagen"];
var str_AchtStunden = ["8 Stunden", "8 Hours", "8 giờ", "8 heures", "8 saat", "8 uur"];
var str_Tage = ["Tage", "Days", "Ngày", "Jours", "Gün", "Dagen"];
var str_EinTag = ["1 Tag", "1 Day", "1 ngày", "1 jour", "1 gün", "1 dag"];
var str_EineWoche = ["1 Woche", "1 Week", "1 tuần", "1 semaine", "1 hafta", "1 week"];
var str_EinMonat = ["1 Monat", "1 Month", "1 tháng", "1 mois", "1 ay", "1 maand"];
var str_Kalibrationsdatum = ["Kalibrationsdatum", "Calibration date", "Ngày hiệu chuẩn", "Date de calibrage", "Kalibrasyon tarihi", "Kalibratiedatum"];
var str_VerbleibendeZeit = ["Verbleibende Zeit ca. ", "Remaining time... ", "Thời gian còn lại khoảng ", "Temps restant env. ", "Kalan süre yakl. ", "Resterende tijd ca. "];
var str_DateiAuswaehlen = ["Datei auswählen", "Select file", "Chọn tệp", "Choisir un fichier", "Dosya seç", "Bestand kiezen"];
var str_GeraeteExportieren = ["Speichern / Exportieren\nGeräteeinstellungen", "Save / Export\ndevice settings", "Lưu / Xuất\ncài đặt thiết bị", "Enregistrer / Exporter\nles réglages", "Cihaz ayarlarını\nkaydet / dışa aktar", "Apparaatinstellingen\nopslaan / exporteren"];
var str_GeraeteImportieren = ["Laden / Importieren\nGeräteeinstellungen", "Load / Import\ndevice settings", "Tải / Nhập\ncài đặt thiết bị", "Charger / Importer\nles réglages", "Cihaz ayarlarını\nyükle / içe aktar", "Apparaatinstellingen\nladen / importeren"];
var str_Exportieren = ["Exportieren", "Export", "Xuất", "Exporter", "Dışa aktar", "Exporteren"];
var str_Importieren = ["Importieren", "Import", "Nhập", "Importer", "İçe aktar", "Importeren"];
var str_BitteNamenVergebenEinstellungen = ["Bitte Namen für die Einstellungen vergeben.", "Please enter a name for the settings.", "Vui lòng nhập tên cho cài đặt.", "Veuillez saisir un nom pour les réglages.", "Lütfen ayarlar için bir ad girin.", "Voer een naam in voor de instellingen."];
var str_AppEinstellungen = ["App Einstellungen", "App Settings", "Cài đặt ứng dụng", "Réglages de l'app", "Uygulama ayarları", "App-instellingen"];
var str_Alarmierung = ["Alarmierung", "Alarming", "Báo động", "Alarme", "Alarm verme", "Alarmering"];
var str_AlarmEinheit = ["Alarm Einheit", "Alarm Unit", "Đơn vị báo động", "Unité d'alarme", "Alarm birimi", "Alarmeenheid"];
var str_VerbindungsEinstellungen = ["Verbindungseinstellungen", "Connection Settings", "Cài đặt kết nối", "Réglages de connexion", "Bağlantı ayarları", "Verbindingsinstellingen"];
var str_EinstellungenLadenSpeichern = ["Einstellungen laden/speichern", "Save/load settings", "Lưu/tải cài đặt", "Enregistrer/charger réglages", "Ayarları kaydet/yükle", "Instellingen opslaan/laden"];
var str_AuslesenStarten = ["Auslesen starten", "Start read-out", "Bắt đầu đọc", "Démarrer la lecture", "Okumayı başlat", "Uitlezen starten"];
var str_ModuleUpdateInfo = ["WLAN Module\nFirmware Update verfügbar.\n\nSie können das Update im Menü WLAN-->Module Update starten.\n\nEventuell müssen danach die WLAN Zugangsdaten erneut übertragen werden.", "WLAN module\nupdate available.\n\nYou can start the update via the menu WLAN-->Module Update.\n\nYou may have to do the WLAN configuration after the update again.", "Có bản cập nhật firmware\ncho module WLAN.\n\nBạn có thể bắt đầu cập nhật qua menu WLAN-->Module Update.\n\nCó thể bạn phải cấu hình lại WLAN sau khi cập nhật.", "Mise à jour du firmware\ndu module WLAN disponible.\n\nVous pouvez lancer la mise à jour via le menu WLAN-->Module Update.\n\nIl faudra peut-être refaire la configuration WLAN après la mise à jour.", "WLAN modülü için\nyazılım güncellemesi mevcut.\n\nGüncellemeyi WLAN-->Module Update menüsünden başlatabilirsiniz.\n\nGüncellemeden sonra WLAN yapılandırmasını yeniden yapmanız gerekebilir.", "Firmware-update voor\nWLAN-module beschikbaar.\n\nU kunt de update starten via het menu WLAN-->Module Update.\n\nMogelijk moet u na de update de WLAN-configuratie opnieuw uitvoeren."];
var str_FwUpdateInfo = ["Firmware Update verfügbar.\n\nSie können das Update im Menü \"WLAN-->Update starten\" starten.", "Firmware update available.\n\nYou can start the update via the menu \"WLAN-->Start update\".", "Có bản cập nhật firmware.\n\nBạn có thể bắt đầu cập nhật qua menu \"WLAN-->Start update\".", "Mise à jour du firmware disponible.\n\nVous pouvez lancer la mise à jour via le menu \"WLAN-->Start update\".", "Yazılım güncellemesi mevcut.\n\nGüncellemeyi \"WLAN-->Start update\" menüsünden başlatabilirsiniz.", "Firmware-update beschikbaar.\n\nU kunt de update starten via het menu \"WLAN-->Start update\"."];
var str_PauseAktiv = ["Trockenlaufschutz / Pause aktiv", "Dry run protection / pause active", "Bảo vệ chạy khô / tạm dừng đang hoạt động", "Protection marche à sec / pause active", "Kuru çalışma koruması / duraklama aktif", "Droogloopbeveiliging / pauze actief"];
var str_SensorFehler = ["Sensor Fehler!\n Bitte Sensor überprüfen.", "Sensor faiulre\nPlease check the sensor.", "Lỗi cảm biến\nVui lòng kiểm tra cảm biến.", "Défaut du capteur\nVeuillez vérifier le capteur.", "Sensör hatası\nLütfen sensörü kontrol edin.", "Sensorfout\nControleer de sensor."];
var str_TasteHalten = ["Taste gedrückt\nhalten...", "Keep button\npressed...", "Nhấn và giữ\nnút...", "Maintenir le\nbouton appuyé...", "Düğmeyi basılı\ntutun...", "Knop ingedrukt\nhouden..."];
var str_Aufzeichnungsintervall = ["Aufzeichnungsintervall", "Recording interval", "Chu kỳ ghi", "Intervalle d'enregistrement", "Kayıt aralığı", "Opname-interval"];
var str_AufzeichnenStarten = ["Aufzeichnen starten", "Start recording", "Bắt đầu ghi", "Démarrer l'enregistrement", "Kaydı başlat", "Opname starten"];
var str_LangePausieren = ["Lange pausieren (>24h)", "Long break(>24h)", "Tạm dừng dài (>24h)", "Pause longue (>24h)", "Uzun duraklama (>24s)", "Lange pauze (>24u)"];
var str_NormalPausieren = ["Normal pausieren (<24h)", "Normal break (<24h)", "Tạm dừng thường (<24h)", "Pause normale (<24h)", "Normal duraklama (<24s)", "Normale pauze (<24u)"];
var str_Datenschutzbestimmungen = ["Datenschutzbestimmungen", "Privacy policy", "Chính sách bảo mật", "Politique de confidentialité", "Gizlilik politikası", "Privacybeleid"];
var str_TageStundenzaehler = ["Stundenzähler Tage", "Hours counter days", "Số ngày bộ đếm giờ", "Jours du compteur d'heures", "Saat sayacı günleri", "Dagen urenteller"];
var str_AppUpdateVerfuegbar = ["Neue\nApp Version\nverfügbar", "New\nApp Version\navailable", "Đã có\nphiên bản ứng dụng\nmới", "Nouvelle\nversion de l'app\ndisponible", "Yeni\nuygulama sürümü\nmevcut", "Nieuwe\napp-versie\nbeschikbaar"];
var str_Download = ["Download", "Download", "Tải xuống", "Télécharger", "İndir", "Downloaden"];
var str_ReleaseNotes = ["Release Notes", "Release Notes", "Ghi chú phát hành", "Notes de version", "Sürüm notları", "Release notes"];
var str_SpuelpausePausieren = ["Spülpause pausieren für", "Pause cleaning pause for", "Tạm dừng nghỉ rửa trong", "Suspendre pause lavage pour", "Yıkama arasını duraklat", "Spoelpauze pauzeren voor"];
var str_WirdPausiert = ["\nwird pausiert.", "\nwill be paused.", "\nđang được tạm dừng.", "\nest mis en pause.", "\nduraklatılıyor.", "\nwordt gepauzeerd."];
var str_NeueListe = ["Neue Liste erstellen", "Create new list", "Tạo danh sách mới", "Créer une nouvelle liste", "Yeni liste oluştur", "Nieuwe lijst maken"];
var str_Sensorweitergabe = ["Sensorweitergabe", "Sensor Forwarding", "Chuyển tiếp cảm biến", "Transfert du capteur", "Sensör aktarımı", "Sensordoorgifte"];
var str_MinSensorWert = ["Min. Sensor Wert", "Min. Sensor Value", "Giá trị cảm biến tối thiểu", "Valeur capteur min.", "Min. sensör değeri", "Min. sensorwaarde"];
var str_MaxSensorWert = ["Max. Sensor Wert", "Max. Sensor Value", "Giá trị cảm biến tối đa", "Valeur capteur max.", "Maks. sensör değeri", "Max. sensorwaarde"];
var str_Einheitssignal = ["Einheitssignal", "Standard Signal", "Tín hiệu chuẩn", "Signal normalisé", "Standart sinyal", "Eenheidssignaal"];
var str_Auspegel = ["Min. Pegel", "Min. level", "Mức tối thiểu", "Niveau min.", "Min. seviye", "Min. niveau"];
var str_AlarmEingang = ["Alarm Eingang", "Alarm in", "Đầu vào báo động", "Entrée d'alarme", "Alarm girişi", "Alarmingang"];
var str_ErinnerungSensorReinigen = ["Erinnerung Sensor reinigen", "Reminder sensor service", "Nhắc bảo dưỡng cảm biến", "Rappel entretien capteur", "Sensör bakım hatırlatması", "Herinnering sensoronderhoud"];
var str_ErinnerungSensorIntervall = ["Erinnerungsintervall Sensor", "Reminder interval sensor", "Chu kỳ nhắc cảm biến", "Intervalle de rappel capteur", "Sensör hatırlatma aralığı", "Herinneringsinterval sensor"];
var str_Einheit = ["Einheit", "Unit", "Đơn vị", "Unité", "Birim", "Eenheid"];
var str_AuthFrage = ["Passwort eingegeben, aber\nkeine Verschlüsselung eingegeben.\nIst das gewünscht?", "Password entered, but\nno encryption selected.\nIs this correct?", "Đã nhập mật khẩu, nhưng\nchưa chọn mã hóa.\nĐiều này có đúng không?", "Mot de passe saisi, mais\naucun chiffrement choisi.\nEst-ce correct ?", "Şifre girildi, ancak\nşifreleme seçilmedi.\nBu doğru mu?", "Wachtwoord ingevoerd, maar\ngeen versleuteling gekozen.\nIs dit juist?"];
var str_DauerEcoMode = ["Dauer Eco|Mode", "Duration Eco|Mode", "Thời lượng|Eco", "Durée Mode|Éco", "Eko|Mod süresi", "Duur Eco|Modus"];
var str_AlarmBeiwenigerAls10ReinigungenIn = ["Alarm bei weniger als 10 Reinigungen in", "Alarm when less than 10 backwashs in", "Báo động khi ít hơn 10 lần rửa ngược trong", "Alarme si moins de 10 lavages en", "Şu sürede 10'dan az yıkamada alarm", "Alarm bij minder dan 10 spoelingen in"];
var str_NiedrigeReinigungen = ["Niedrige Reinigungen", "Low backwash cycle", "Rửa ngược ít", "Lavages rares", "Düşük geri yıkama", "Lage spoelingen"];
var str_AlarmBeiNiedrigenReinigungsintervalWartungsintervallErreicht = ["Alarm bei niedrigem Reinigungsintervall", "Alarm on low backwash cycle", "Báo động khi rửa ngược ít", "Alarme si lavages rares", "Düşük geri yıkamada alarm", "Alarm bij lage spoelingen"];
var str_KeinAlarmBeiNiedrigenReinigungsintervalWartungsintervallErreicht = ["Kein Alarm bei niedrigem Reinigungsintervall", "No alarm on low backwash cycle", "Không báo động khi rửa ngược ít", "Pas d'alarme si lavages rares", "Düşük geri yıkamada alarm yok", "Geen alarm bij lage spoelingen"];
var str_Rinnenspuelung = ["Rinnenspülung", "Flume cleaning", "Rửa máng", "Rinçage de la goulotte", "Oluk yıkama", "Gootspoeling"];
var str_Maxpegel = ["Max. Pegel", "Max. level", "Mức tối đa", "Niveau max.", "Maks. seviye", "Max. niveau"];
var str_TaglTestAlarm = ["Tägl. Testalarm", "Daily test alarm", "Báo động thử hằng ngày", "Alarme test quotidienne", "Günlük test alarmı", "Dagelijks testalarm"];
var str_DisplayBacklight = ["Display Backlight", "Display Backlight", "Đèn nền màn hình", "Rétroéclairage écran", "Ekran arka ışığı", "Displayverlichting"];
var str_UhrzeitTestAlarm = ["Uhrzeit Alarm Test", "Time test alarm", "Giờ báo động thử", "Heure alarme test", "Test alarmı saati", "Tijd testalarm"];
var str_IntervallDauer = ["Intervall Dauer", "Interval duration", "Thời lượng chu kỳ", "Durée d'intervalle", "Aralık süresi", "Intervalduur"];
var str_TemporaererAlarm = ["Temporärer Alarm", "Temporarily Alarm", "Báo động tạm thời", "Alarme temporaire", "Geçici alarm", "Tijdelijk alarm"];
var str_Aktivieren = ["Aktivieren", "Enable", "Bật", "Activer", "Etkinleştir", "Activeren"];
var str_SollwertRegelung = ["Sollwert Regelung", "Setpoint control", "Điều khiển theo điểm đặt", "Régulation par consigne", "Ayar noktası kontrolü", "Setpointregeling"];
var str_Sollwert = ["Sollwert", "Setpoint", "Điểm đặt", "Consigne", "Ayar noktası", "Setpoint"];
var str_BeiSensorFehler = ["Bei Sensor Fehler", "At sensor error", "Khi lỗi cảm biến", "En cas de défaut capteur", "Sensör hatasında", "Bij sensorfout"];
var str_Umrechnung = ["Umrechnung", "Conversion", "Quy đổi", "Conversion", "Dönüşüm", "Omrekening"];
var str_Faktor = ["Faktor", "Factor", "Hệ số", "Facteur", "Faktör", "Factor"];
var str_Statistik = ["Statistik", "Statistics", "Thống kê", "Statistiques", "İstatistik", "Statistiek"];
var str_Menge = ["Menge", "Amount", "Lượng", "Quantité", "Miktar", "Hoeveelheid"];
var str_AlarmSensorFreezing = ["Alarm Sensor eingefroren", "Alarm Sensor Freezing", "Báo động cảm biến đứng giá trị", "Alarme capteur figé", "Sensör donma alarmı", "Alarm sensor bevroren"];
var str_AlarmAbbruchSensorRegelung = ["Alarm Abbruch Sensorregelung", "Alarm abort sensor control", "Báo động ngắt điều khiển cảm biến", "Alarme arrêt régulation capteur", "Sensör kontrolü iptal alarmı", "Alarm afbreken sensorregeling"];
var str_Mon = ["Montag", "Monday", "Thứ Hai", "Lundi", "Pazartesi", "Maandag"];
var str_Tue = ["Dienstag", "Tuesday", "Thứ Ba", "Mardi", "Salı", "Dinsdag"];
var str_Wed = ["Mittwoch", "Wednesday", "Thứ Tư", "Mercredi", "Çarşamba", "Woensdag"];
var str_Thu = ["Donnerstag", "Thursday", "Thứ Năm", "Jeudi", "Perşembe", "Donderdag"];
var str_Fri = ["Freitag", "Friday", "Thứ Sáu", "Vendredi", "Cuma", "Vrijdag"];
var str_Sat = ["Samstag", "Saturday", "Thứ Bảy", "Samedi", "Cumartesi", "Zaterdag"];
var str_Sun = ["Sonntag", "Sunday", "Chủ Nhật", "Dimanche", "Pazar", "Zondag"];
var str_Modus24VOut = ["Modus 24VDC Out", "Mode 24VDC Out", "Chế độ đầu ra 24VDC", "Mode sortie 24VDC", "24VDC çıkış modu", "Modus 24VDC-uitgang"];
var str_BeiFehler = ["Bei Fehler", "If error", "Khi có lỗi", "En cas d'erreur", "Hata durumunda", "Bij fout"];
var str_VerhaltenBeiAlarm = ["Ausgang bei Alarm ausschalten", "Switch output off at alarm", "Tắt đầu ra khi báo động", "Arrêter la sortie en cas d'alarme", "Alarmda çıkışı kapat", "Uitgang uitschakelen bij alarm"];
var str_KoppelnMit = ["Koppeln mit", "Coupling with", "Liên kết với", "Coupler avec", "Şununla bağla", "Koppelen met"];
var str_BeiJedemAlarm = ["Bei jedem Alarm", "with each alarm", "Với mọi báo động", "À chaque alarme", "Her alarmda", "Bij elk alarm"];
var str_ToleranzRichtung = ["Toleranz / Richtung", "Tolerance / Direction", "Dung sai / Hướng", "Tolérance / Direction", "Tolerans / Yön", "Tolerantie / Richting"];
var str_Ignorieren = ["Ignorieren", "Ignore", "Bỏ qua", "Ignorer", "Yoksay", "Negeren"];
var str_BerechtigungErteilen = ["Berechtigung erteilen", "Authorize permission", "Cấp quyền", "Accorder l'autorisation", "İzin ver", "Toestemming geven"];
var str_AlarmAktorLaufzeit = ["Alarm Aktor Laufzeit", "Alarm actuator runtime", "Báo động thời gian chạy cơ cấu", "Alarme durée marche actionneur", "Aktüatör çalışma süresi alarmı", "Alarm looptijd actuator"];
var str_AppUpdateStorageInfo = ["Lieber Nutzer,\naufgrund neuer Richtlinien von Google können vorhandene Listen sowie gespeicherte Backups nicht mehr nutzbar sein. Sollten Sie nach dem App Update diese Daten nicht mehr finden, bitte befolgen Sie die Anweisungen in den Release Notes. Wir bitten um Entschuldigung für die Unannehmlichkeiten.\nIhr Team von Orvane", "Dear User,\ndue to new guidelines from Google, existing lists as well as saved backups may no longer be usable. If you cannot find this data after the app update, please follow the instructions in the release notes. We apologize for the inconvenience.\nYour team from Orvane", "Người dùng thân mến,\ndo các quy định mới của Google, các danh sách hiện có cũng như các bản sao lưu đã lưu có thể không còn sử dụng được. Nếu bạn không tìm thấy dữ liệu này sau khi cập nhật ứng dụng, vui lòng làm theo hướng dẫn trong ghi chú phát hành. Chúng tôi xin lỗi vì sự bất tiện này.\nĐội ngũ Orvane của bạn", "Cher utilisateur,\nen raison de nouvelles directives de Google, les listes existantes ainsi que les sauvegardes enregistrées peuvent ne plus être utilisables. Si vous ne retrouvez pas ces données après la mise à jour de l'app, veuillez suivre les instructions des notes de version. Nous vous prions de nous excuser pour ce désagrément.\nVotre équipe Orvane", "Sevgili kullanıcı,\nGoogle'ın yeni yönergeleri nedeniyle mevcut listeler ve kayıtlı yedekler artık kullanılamayabilir. Uygulama güncellemesinden sonra bu verileri bulamazsanız, lütfen sürüm notlarındaki talimatları izleyin. Verdiğimiz rahatsızlıktan dolayı özür dileriz.\nOrvane ekibiniz", "Beste gebruiker,\ndoor nieuwe richtlijnen van Google zijn bestaande lijsten en opgeslagen back-ups mogelijk niet meer bruikbaar. Als u deze gegevens na de app-update niet meer vindt, volg dan de instructies in de release notes. Onze excuses voor het ongemak.\nUw Orvane-team"];

// ---- sensor and output screens ----
var str_FaktorZuGross = ["Faktor über 25.5 – nicht gespeichert: ", "Factor above 25.5 – not saved: ", "Hệ số lớn hơn 25.5 – chưa lưu: ", "Facteur supérieur à 25.5 – non enregistré : ", "Faktör 25.5'ten büyük – kaydedilmedi: ", "Factor boven 25.5 – niet opgeslagen: "];
var str_KeineAenderung = ["Keine Änderung", "No change", "Không có thay đổi", "Aucune modification", "Değişiklik yok", "Geen wijziging"];
// ---- device window: why the device window has no fresh data ----
var str_VerbindungFehlgeschlagen = ["Verbindung fehlgeschlagen...", "Connecting failed...", "Kết nối thất bại...", "Échec de la connexion...", "Bağlantı başarısız...", "Verbinden mislukt..."];
var str_PinFehler = ["PIN-Fehler", "Pin Error", "Lỗi mã PIN", "Erreur de code PIN", "PIN hatası", "Pincode-fout"];
var str_BefehlNichtZugestellt = ["Nicht gesendet: die Steuerung antwortet nicht.", "Not sent: the device does not answer.", "Ch\u01b0a g\u1eedi: thi\u1ebft b\u1ecb kh\u00f4ng ph\u1ea3n h\u1ed3i.", "Non envoy\u00e9 : l'appareil ne r\u00e9pond pas.", "G\u00f6nderilmedi: cihaz yan\u0131t vermiyor.", "Niet verzonden: het apparaat antwoordt niet."];
var str_BefehlAbgelehnt = ["Die Steuerung hat den Befehl abgelehnt.", "The device refused the command.", "Thiết bị đã từ chối lệnh.", "L'appareil a refusé la commande.", "Cihaz komutu reddetti.", "Het apparaat heeft de opdracht geweigerd."];
// ---- settings file screen and Wi-Fi screens ----
var str_EinstellungenNameFehlt = ["Bitte einen Namen eingeben.", "Please enter a name.", "Vui lòng nhập tên.", "Veuillez saisir un nom.", "Lütfen bir ad girin.", "Voer een naam in."];
var str_EinstellungenNameUngueltig = ["Der Name darf keines dieser Zeichen enthalten:\n/ \\ : * ? \" < > |", "The name must not contain any of these characters:\n/ \\ : * ? \" < > |", "Tên không được chứa các ký tự sau:\n/ \\ : * ? \" < > |", "Le nom ne doit contenir aucun de ces caractères :\n/ \\ : * ? \" < > |", "Ad şu karakterleri içeremez:\n/ \\ : * ? \" < > |", "De naam mag geen van deze tekens bevatten:\n/ \\ : * ? \" < > |"];
var str_EinstellungenExportFehlgeschlagen = ["Die Einstellungen konnten nicht gespeichert werden.", "The settings could not be saved.", "Không thể lưu cài đặt.", "Les réglages n'ont pas pu être enregistrés.", "Ayarlar kaydedilemedi.", "De instellingen konden niet worden opgeslagen."];
var str_EinstellungenImportAbgelehnt = ["Die Datei ist beschädigt oder passt nicht zu diesem Gerät.\nEs wurde nichts gesendet.", "The file is damaged or does not fit this device.\nNothing was sent.", "Tệp bị hỏng hoặc không phù hợp với thiết bị này.\nKhông có gì được gửi.", "Le fichier est endommagé ou ne convient pas à cet appareil.\nRien n'a été envoyé.", "Dosya hasarlı veya bu cihaza uygun değil.\nHiçbir şey gönderilmedi.", "Het bestand is beschadigd of past niet bij dit apparaat.\nEr is niets verzonden."];
var str_EinstellungenDateiZuGross = ["Die Datei ist zu groß.\nEs wurde nichts gesendet.", "The file is too large.\nNothing was sent.", "Tệp quá lớn.\nKhông có gì được gửi.", "Le fichier est trop volumineux.\nRien n'a été envoyé.", "Dosya çok büyük.\nHiçbir şey gönderilmedi.", "Het bestand is te groot.\nEr is niets verzonden."];
var str_EinstellungenDateiFehlt = ["Die Datei wurde nicht gefunden oder enthält keine Einstellungen.\nEs wurde nichts gesendet.", "The file was not found or holds no settings.\nNothing was sent.", "Không tìm thấy tệp hoặc tệp không chứa cài đặt.\nKhông có gì được gửi.", "Le fichier est introuvable ou ne contient aucun réglage.\nRien n'a été envoyé.", "Dosya bulunamadı veya ayar içermiyor.\nHiçbir şey gönderilmedi.", "Het bestand is niet gevonden of bevat geen instellingen.\nEr is niets verzonden."];
var str_KeineWlanNetzeGefunden = ["Keine Netze gefunden.\nDie Netzsuche ist auf diesem Gerät nicht verfügbar.", "No networks found.\nNetwork search is not available on this device.", "Không tìm thấy mạng.\nTìm kiếm mạng không khả dụng trên thiết bị này.", "Aucun réseau trouvé.\nLa recherche de réseaux n'est pas disponible sur cet appareil.", "Ağ bulunamadı.\nAğ arama bu cihazda kullanılamıyor.", "Geen netwerken gevonden.\nZoeken naar netwerken is op dit apparaat niet beschikbaar."];
// ---- device settings and filter settings screens ----
var str_SteuerungAntwortetNicht = ["Die Steuerung antwortet nicht. Bitte aktualisieren.", "The controller does not answer. Please refresh.", "Bộ điều khiển không phản hồi. Vui lòng làm mới.", "Le contrôleur ne répond pas. Veuillez actualiser.", "Kontrol ünitesi yanıt vermiyor. Lütfen yenileyin.", "De besturing antwoordt niet. Vernieuw a.u.b."];
// ---- alarm recipients and event history ----
var str_AlarmZeichenNichtErlaubt = ["Dieses Zeichen ist hier nicht erlaubt.", "This character is not allowed here.", "Ký tự này không được phép ở đây.", "Ce caractère n'est pas autorisé ici.", "Bu karakter burada kullanılamaz.", "Dit teken is hier niet toegestaan."];
var str_AlarmNichtGesendet = ["Nicht gesendet:\nder Eintrag enthält unzulässige Zeichen.", "Not sent:\nthe entry contains characters that are not allowed.", "Chưa gửi:\nmục nhập chứa ký tự không được phép.", "Non envoyé :\nl'entrée contient des caractères non autorisés.", "Gönderilmedi:\ngiriş izin verilmeyen karakterler içeriyor.", "Niet verzonden:\nde invoer bevat niet-toegestane tekens."];
var str_AlarmKeineBestaetigung = ["Die Steuerung hat nicht bestätigt.\nBitte erneut versuchen.", "The device did not confirm.\nPlease try again.", "Thiết bị không xác nhận.\nVui lòng thử lại.", "L'appareil n'a pas confirmé.\nVeuillez réessayer.", "Cihaz onaylamadı.\nLütfen tekrar deneyin.", "Het apparaat heeft niet bevestigd.\nProbeer het opnieuw."];
var str_AlarmKeineAntwort = ["Die Steuerung antwortet nicht.\nBitte Verbindung prüfen.", "The device does not answer.\nPlease check the connection.", "Thiết bị không phản hồi.\nVui lòng kiểm tra kết nối.", "L'appareil ne répond pas.\nVeuillez vérifier la connexion.", "Cihaz yanıt vermiyor.\nLütfen bağlantıyı kontrol edin.", "Het apparaat antwoordt niet.\nControleer de verbinding."];
var str_AlarmAnfrageAbgelehnt = ["Anfrage vom Filter abgelehnt", "The filter refused the request.", "Bộ lọc đã từ chối yêu cầu.", "Le filtre a refusé la demande.", "Filtre isteği reddetti.", "Het filter heeft het verzoek geweigerd."];
var str_HistoryKeineEintraege = ["Keine Einträge empfangen.\nErneuter Versuch ...", "No events received.\nTrying again ...", "Không nhận được sự kiện.\nĐang thử lại ...", "Aucun événement reçu.\nNouvel essai ...", "Olay alınmadı.\nYeniden deneniyor ...", "Geen gebeurtenissen ontvangen.\nOpnieuw proberen ..."];

// ---- app screens: device-list import and export ----
var str_ListenNameLeer = ["Bitte einen Namen eingeben.", "Please enter a name.", "Vui lòng nhập tên.", "Veuillez saisir un nom.", "Lütfen bir ad girin.", "Voer een naam in."];
var str_ListenNameUngueltig = ["Dieser Name ist als Listenname nicht möglich (keine / \\ .. oder Steuerzeichen).", "This name cannot be a list name (no / \\ .. or control characters).", "Tên này không thể dùng làm tên danh sách (không có / \\ .. hoặc ký tự điều khiển).", "Ce nom ne peut pas être un nom de liste (pas de / \\ .. ni de caractères de contrôle).", "Bu ad liste adı olamaz (/ \\ .. veya kontrol karakteri olmamalı).", "Deze naam kan geen lijstnaam zijn (geen / \\ .. of stuurtekens)."];
var str_ListeNichtLesbar = ["Diese Liste ist nicht mehr vorhanden oder nicht lesbar; die aktuelle Liste bleibt.", "This list no longer exists or cannot be read; the current list stays.", "Danh sách này không còn tồn tại hoặc không đọc được; danh sách hiện tại được giữ nguyên.", "Cette liste n'existe plus ou est illisible ; la liste actuelle reste.", "Bu liste artık yok veya okunamıyor; mevcut liste kalır.", "Deze lijst bestaat niet meer of is onleesbaar; de huidige lijst blijft."];

// ---- editors: status lines ----
// the device did not accept the command (no "$OK$" in time)
var str_EditorNoAnswer = ["Nicht gespeichert: keine Best\u00e4tigung der Steuerung.", "Not saved: the device did not confirm.", "Ch\u01b0a l\u01b0u: thi\u1ebft b\u1ecb kh\u00f4ng x\u00e1c nh\u1eadn.", "Non enregistr\u00e9 : l'appareil n'a pas confirm\u00e9.", "Kaydedilmedi: cihaz onaylamad\u0131.", "Niet opgeslagen: het apparaat heeft niet bevestigd."];
// the value has not arrived from the device yet
var str_EditorLoading = ["Wert wird gelesen \u2026", "Reading the value \u2026", "\u0110ang \u0111\u1ecdc gi\u00e1 tr\u1ecb \u2026", "Lecture de la valeur \u2026", "De\u011fer okunuyor \u2026", "Waarde wordt gelezen \u2026"];
// the device's data arrived but hold no value for this setting
var str_EditorNoValue = ["Die Steuerung liefert keinen Wert daf\u00fcr.", "The device reports no value for this.", "Thi\u1ebft b\u1ecb kh\u00f4ng b\u00e1o gi\u00e1 tr\u1ecb n\u00e0y.", "L'appareil ne fournit pas cette valeur.", "Cihaz bunun i\u00e7in de\u011fer bildirmiyor.", "Het apparaat levert hiervoor geen waarde."];
// a recording interval of 0 s starts nothing
var str_EditorZeroTime = ["Bitte eine Zeit gr\u00f6\u00dfer 0 w\u00e4hlen.", "Please choose a time above 0.", "Vui l\u00f2ng ch\u1ecdn th\u1eddi gian l\u1edbn h\u01a1n 0.", "Veuillez choisir une dur\u00e9e sup\u00e9rieure \u00e0 0.", "L\u00fctfen 0'dan b\u00fcy\u00fck bir s\u00fcre se\u00e7in.", "Kies een tijd groter dan 0."];
var str_EditorInvalidCharacters = ["Nur Buchstaben, Ziffern und Leerzeichen.", "Letters, digits and blanks only.", "Ch\u1ec9 ch\u1eef c\u00e1i, ch\u1eef s\u1ed1 v\u00e0 kho\u1ea3ng tr\u1eafng.", "Lettres, chiffres et espaces uniquement.", "Yaln\u0131zca harf, rakam ve bo\u015fluk.", "Alleen letters, cijfers en spaties."];
var str_EditorTooLong = ["Der Text ist zu lang.", "The text is too long.", "V\u0103n b\u1ea3n qu\u00e1 d\u00e0i.", "Le texte est trop long.", "Metin \u00e7ok uzun.", "De tekst is te lang."];
// a service text whose first character is no sensor slot 1 to 6, or a missing part
var str_EditorServiceFormat = ["Erstes Zeichen: Steckplatz 1 bis 6.", "First character: slot 1 to 6.", "K\u00fd t\u1ef1 \u0111\u1ea7u: khe 1 \u0111\u1ebfn 6.", "Premier caract\u00e8re : emplacement 1 \u00e0 6.", "\u0130lk karakter: yuva 1 ile 6.", "Eerste teken: sleuf 1 tot 6."];
var str_EditorEmpty = ["Bitte einen Namen eingeben.", "Please enter a name.", "Vui l\u00f2ng nh\u1eadp t\u00ean.", "Veuillez saisir un nom.", "L\u00fctfen bir ad girin.", "Voer een naam in."];
// the controller refused the input: nothing was sent
var str_EditorRefused = ["Nicht gesendet: die Eingabe wurde abgelehnt.", "Not sent: the input was refused.", "Ch\u01b0a g\u1eedi: d\u1eef li\u1ec7u nh\u1eadp b\u1ecb t\u1eeb ch\u1ed1i.", "Non envoy\u00e9 : la saisie a \u00e9t\u00e9 refus\u00e9e.", "G\u00f6nderilmedi: giri\u015f reddedildi.", "Niet verzonden: de invoer is geweigerd."];
// a value this sensor type cannot be written with
var str_EditorNotWritable = ["F\u00fcr diesen Sensor nicht einstellbar.", "Not adjustable for this sensor.", "Kh\u00f4ng th\u1ec3 \u0111i\u1ec1u ch\u1ec9nh cho c\u1ea3m bi\u1ebfn n\u00e0y.", "Non r\u00e9glable pour ce capteur.", "Bu sens\u00f6r i\u00e7in ayarlanamaz.", "Niet instelbaar voor deze sensor."];
// the controller refused a device name that another saved device has
var str_EditorTaken = ["Diesen Namen hat schon eine andere Steuerung.", "Another device already has this name.", "Thi\u1ebft b\u1ecb kh\u00e1c \u0111\u00e3 d\u00f9ng t\u00ean n\u00e0y.", "Un autre appareil porte d\u00e9j\u00e0 ce nom.", "Bu ad\u0131 ba\u015fka bir cihaz kullan\u0131yor.", "Een ander apparaat heeft deze naam al."];
// ---- shell: stored data that could not be used ----
var str_PinsNichtLesbar = ["%1 gespeicherte PIN(s) konnten nicht geöffnet werden. Sie bleiben unverändert gespeichert; bitte die PIN neu eingeben.", "%1 saved PIN(s) could not be opened. They are kept as stored; please enter the PIN again.", "Không thể mở %1 mã PIN đã lưu. Chúng được giữ nguyên; vui lòng nhập lại mã PIN.", "%1 code(s) PIN enregistré(s) n'ont pas pu être ouverts. Ils sont conservés tels quels ; veuillez saisir à nouveau le code PIN.", "Kayıtlı %1 PIN açılamadı. Olduğu gibi saklanıyor; lütfen PIN'i yeniden girin.", "%1 opgeslagen pincode(s) konden niet worden geopend. Ze blijven ongewijzigd bewaard; voer de pincode opnieuw in."];
var str_WlanPasswoerterNichtLesbar = ["%1 gespeicherte WLAN-Passwörter konnten nicht geöffnet werden. Sie bleiben unverändert gespeichert; bitte neu eingeben.", "%1 saved Wi-Fi password(s) could not be opened. They are kept as stored; please enter them again.", "Không thể mở %1 mật khẩu Wi-Fi đã lưu. Chúng được giữ nguyên; vui lòng nhập lại.", "%1 mot(s) de passe Wi-Fi enregistré(s) n'ont pas pu être ouverts. Ils sont conservés tels quels ; veuillez les saisir à nouveau.", "Kayıtlı %1 Wi-Fi parolası açılamadı. Olduğu gibi saklanıyor; lütfen yeniden girin.", "%1 opgeslagen wifi-wachtwoord(en) konden niet worden geopend. Ze blijven ongewijzigd bewaard; voer ze opnieuw in."];
var str_SicherungUebersprungen = ["Die Einstellungen von „%1“ wurden nicht gesichert: unter diesem Namen kann keine Datei geschrieben werden.", "The settings of “%1” were not backed up: no file can be written under this name.", "Cài đặt của “%1” chưa được sao lưu: không thể ghi tệp với tên này.", "Les réglages de « %1 » n'ont pas été sauvegardés : aucun fichier ne peut être écrit sous ce nom.", "“%1” ayarları yedeklenmedi: bu adla dosya yazılamıyor.", "De instellingen van “%1” zijn niet opgeslagen: onder deze naam kan geen bestand worden geschreven."];
var str_AufzeichnungUebersprungen = ["„%1“ wird nicht aufgezeichnet: unter diesem Namen kann keine Datei geschrieben werden.", "“%1” is not recorded: no file can be written under this name.", "“%1” không được ghi lại: không thể ghi tệp với tên này.", "« %1 » n'est pas enregistré : aucun fichier ne peut être écrit sous ce nom.", "“%1” kaydedilmiyor: bu adla dosya yazılamıyor.", "“%1” wordt niet opgenomen: onder deze naam kan geen bestand worden geschreven."];
// ---- device form: why a save was refused ("%1" is the list's size) ----
var str_GeraetNichtGespeichert = ["Steuerung nicht gespeichert:", "Device not saved:", "Chưa lưu thiết bị:", "Appareil non enregistré :", "Cihaz kaydedilmedi:", "Apparaat niet opgeslagen:"];
var str_FormUnzulaessigeZeichen = ["enthält unzulässige Zeichen ($ oder Steuerzeichen).", "contains characters that are not allowed ($ or control characters).", "chứa ký tự không được phép ($ hoặc ký tự điều khiển).", "contient des caractères non autorisés ($ ou caractères de contrôle).", "izin verilmeyen karakterler içeriyor ($ veya kontrol karakterleri).", "bevat niet-toegestane tekens ($ of stuurtekens)."];
var str_FormNameUnzulaessigeZeichen = ["enthält unzulässige Zeichen ($, /, \\, .., Steuerzeichen oder unsichtbare Zeichen).", "contains characters that are not allowed ($, /, \\, .., control or invisible characters).", "chứa ký tự không được phép ($, /, \\, .., ký tự điều khiển hoặc ký tự ẩn).", "contient des caractères non autorisés ($, /, \\, .., caractères de contrôle ou invisibles).", "izin verilmeyen karakterler içeriyor ($, /, \\, .., kontrol veya görünmez karakterler).", "bevat niet-toegestane tekens ($, /, \\, .., stuurtekens of onzichtbare tekens)."];
var str_FormZuLang = ["ist zu lang.", "is too long.", "quá dài.", "est trop long.", "çok uzun.", "is te lang."];
var str_FormAusserhalbBereich = ["liegt außerhalb des erlaubten Bereichs.", "is outside the allowed range.", "nằm ngoài phạm vi cho phép.", "est hors de la plage autorisée.", "izin verilen aralığın dışında.", "valt buiten het toegestane bereik."];
var str_FormKeineZahl = ["ist keine Zahl.", "is not a number.", "không phải là số.", "n'est pas un nombre.", "bir sayı değil.", "is geen getal."];
var str_FormLeer = ["ist leer.", "is empty.", "đang trống.", "est vide.", "boş.", "is leeg."];
var str_FormZuKurz = ["ist zu kurz.", "is too short.", "quá ngắn.", "est trop court.", "çok kısa.", "is te kort."];
var str_FormUnvollstaendig = ["ist unvollständig.", "is incomplete.", "chưa đầy đủ.", "est incomplet.", "eksik.", "is onvolledig."];
var str_FormZuGross = ["ist zu groß.", "is too large.", "quá lớn.", "est trop grand.", "çok büyük.", "is te groot."];
var str_FormNichtLesbar = ["kann nicht gelesen werden.", "cannot be read.", "không thể đọc được.", "ne peut pas être lu.", "okunamıyor.", "kan niet worden gelezen."];
var str_FormAbgelehnt = ["wurde abgelehnt.", "was refused.", "đã bị từ chối.", "a été refusé.", "reddedildi.", "is geweigerd."];
var str_GeraetelisteVoll = ["Die Geräteliste ist voll (%1 Steuerungen). Die Steuerung wurde nicht hinzugefügt.", "The device list is full (%1 devices). The device was not added.", "Danh sách thiết bị đã đầy (%1 thiết bị). Thiết bị chưa được thêm.", "La liste des appareils est pleine (%1 appareils). L'appareil n'a pas été ajouté.", "Cihaz listesi dolu (%1 cihaz). Cihaz eklenmedi.", "De apparatenlijst is vol (%1 apparaten). Het apparaat is niet toegevoegd."];
// ---- shell: recording and read-out dialogs ----
// the device's own words on the read-out choice buttons and the picker's page unit
var str_ReadoutHistory = ["History", "History", "History", "History", "History", "History"];
var str_ReadoutSensorData = ["Sensor Data", "Sensor Data", "Sensor Data", "Sensor Data", "Sensor Data", "Sensor Data"];
var str_ReadoutSeiten = ["Seiten", "Seiten", "Seiten", "Seiten", "Seiten", "Seiten"];
var str_DateiNameLeer = ["Bitte einen Dateinamen eingeben.", "Please enter a file name.", "Vui lòng nhập tên tệp.", "Veuillez saisir un nom de fichier.", "Lütfen bir dosya adı girin.", "Voer een bestandsnaam in."];
var str_DateiNameUngueltig = ["Dieser Name ist als Dateiname nicht möglich (keine / \\ .. oder Steuerzeichen).", "This name cannot be a file name (no / \\ .. or control characters).", "Tên này không thể dùng làm tên tệp (không có / \\ .. hoặc ký tự điều khiển).", "Ce nom ne peut pas être un nom de fichier (pas de / \\ .. ni de caractères de contrôle).", "Bu ad dosya adı olamaz (/ \\ .. veya kontrol karakteri olmamalı).", "Deze naam kan geen bestandsnaam zijn (geen / \\ .. of stuurtekens)."];
var str_AuslesenAbgelehnt = ["Auslesen nicht gestartet: die Datei kann nicht geschrieben werden.", "Read-out not started: the file cannot be written.", "Chưa bắt đầu đọc: không thể ghi tệp.", "Lecture non démarrée : le fichier ne peut pas être écrit.", "Okuma başlatılmadı: dosya yazılamıyor.", "Uitlezen niet gestart: het bestand kan niet worden geschreven."];
var str_AuslesenKeineDaten = ["Auslesen nicht gestartet: die Steuerung hat ihren Datenspeicher noch nicht gemeldet. Bitte erneut versuchen.", "Read-out not started: the device has not reported its data memory yet. Please try again.", "Chưa bắt đầu đọc: thiết bị chưa báo bộ nhớ dữ liệu. Vui lòng thử lại.", "Lecture non démarrée : l'appareil n'a pas encore signalé sa mémoire de données. Veuillez réessayer.", "Okuma başlatılmadı: cihaz veri belleğini henüz bildirmedi. Lütfen tekrar deneyin.", "Uitlezen niet gestart: het apparaat heeft zijn datageheugen nog niet gemeld. Probeer het opnieuw."];
var str_AuslesenNichtGestartet = ["Auslesen nicht gestartet.", "Read-out not started.", "Chưa bắt đầu đọc.", "Lecture non démarrée.", "Okuma başlatılmadı.", "Uitlezen niet gestart."];
// ---- filter line: alarm recipients and history ----
var str_QuellmoorMailHinweis = ["E-Mail Adresse hier eingeben", "Enter e-mail address here", "Nhập địa chỉ e-mail tại đây", "Saisir l'adresse e-mail ici", "E-posta adresini buraya girin", "Voer hier het e-mailadres in"];
var str_QuellmoorMobilHinweis = ["Name für Gerät hier eingeben", "Enter device name here", "Nhập tên thiết bị tại đây", "Saisir le nom de l'appareil ici", "Cihaz adını buraya girin", "Voer hier de apparaatnaam in"];
// ---- filter line: add form, filter overview and Wi-Fi page ----
// an entry that is no address ("999.1.1.1"), after the field's name
var str_QuellmoorUngueltig = ["ist ungültig.", "is not valid.", "không hợp lệ.", "n'est pas valide.", "geçerli değil.", "is ongeldig."];
// what a filter of the overview does
var str_QuellmoorFilterAntwortet = ["antwortet", "answers", "đang phản hồi", "répond", "yanıt veriyor", "antwoordt"];
var str_QuellmoorFilterAntwortetNicht = ["antwortet nicht", "does not answer", "không phản hồi", "ne répond pas", "yanıt vermiyor", "antwoordt niet"];
var str_QuellmoorFilterWirdAbgefragt = ["wird abgefragt …", "being asked …", "đang hỏi …", "interrogation en cours …", "sorgulanıyor …", "wordt opgevraagd …"];
var str_QuellmoorFilterAus = ["abgeschaltet", "switched off", "đã tắt", "désactivé", "kapalı", "uitgeschakeld"];
// the Wi-Fi page: what each list is, and that it is empty ("%1" is the number of profiles)
var str_QuellmoorWlanProfilListe = ["Gespeicherte WLAN Profile: die WLAN Zugangsdaten, die diese App aufbewahrt.", "Saved Wi-Fi profiles: the Wi-Fi access data this app keeps.", "Hồ sơ Wi-Fi đã lưu: dữ liệu truy cập Wi-Fi mà ứng dụng này lưu giữ.", "Profils Wi-Fi enregistrés : les données d'accès Wi-Fi que cette application conserve.", "Kayıtlı Wi-Fi profilleri: bu uygulamanın sakladığı Wi-Fi erişim bilgileri.", "Opgeslagen wifi-profielen: de wifi-toegangsgegevens die deze app bewaart."];
var str_QuellmoorWlanKeinProfil = ["Noch kein Profil gespeichert: die Liste ist leer.", "No profile saved yet: the list is empty.", "Chưa lưu hồ sơ nào: danh sách trống.", "Aucun profil enregistré pour l'instant : la liste est vide.", "Henüz profil kaydedilmedi: liste boş.", "Nog geen profiel opgeslagen: de lijst is leeg."];
var str_QuellmoorWlanProfilAnzahl = ["%1 Profil(e) gespeichert.", "%1 profile(s) saved.", "Đã lưu %1 hồ sơ.", "%1 profil(s) enregistré(s).", "%1 profil kayıtlı.", "%1 profiel(en) opgeslagen."];
var str_QuellmoorWlanNetzListe = ["WLAN Netzwerke: die Netzwerke in der Nähe, die dieses Gerät findet.", "Wi-Fi networks: the networks nearby that this device finds.", "Mạng Wi-Fi: các mạng ở gần mà thiết bị này tìm thấy.", "Réseaux Wi-Fi : les réseaux à proximité que cet appareil trouve.", "Wi-Fi ağları: bu cihazın bulduğu yakındaki ağlar.", "Wifi-netwerken: de netwerken in de buurt die dit apparaat vindt."];
var str_QuellmoorWlanKeineSuche = ["Dieser Computer sucht nicht nach WLAN Netzwerken: die Liste bleibt leer.", "This computer does not search for Wi-Fi networks: the list stays empty.", "Máy tính này không tìm mạng Wi-Fi: danh sách vẫn trống.", "Cet ordinateur ne recherche pas de réseaux Wi-Fi : la liste reste vide.", "Bu bilgisayar Wi-Fi ağı aramaz: liste boş kalır.", "Deze computer zoekt niet naar wifi-netwerken: de lijst blijft leeg."];
// ---- shell: live recording that cannot write ("%1" is the number of lines lost) ----
var str_AufzeichnungSchreibfehler = ["Die Aufzeichnung kann ihre Dateien nicht schreiben (Speicher voll?). Werte gehen verloren, bis das Schreiben wieder gelingt.", "The recording cannot write its files (is the disk full?). Values are lost until writing works again.", "Bản ghi không thể ghi tệp (bộ nhớ đầy?). Các giá trị bị mất cho đến khi ghi được trở lại.", "L'enregistrement ne peut pas écrire ses fichiers (disque plein ?). Des valeurs sont perdues jusqu'à ce que l'écriture fonctionne à nouveau.", "Kayıt dosyalarını yazamıyor (disk dolu mu?). Yazma yeniden çalışana kadar değerler kaybolur.", "De opname kan haar bestanden niet schrijven (schijf vol?). Waarden gaan verloren tot het schrijven weer lukt."];
var str_AufzeichnungOrdnerFehlt = ["Der Ordner der Aufzeichnung ist nicht mehr vorhanden. Werte gehen verloren, bis er wieder da ist.", "The recording folder no longer exists. Values are lost until it is back.", "Thư mục ghi không còn tồn tại. Các giá trị bị mất cho đến khi thư mục có lại.", "Le dossier de l'enregistrement n'existe plus. Des valeurs sont perdues jusqu'à son retour.", "Kayıt klasörü artık yok. Klasör geri gelene kadar değerler kaybolur.", "De map van de opname bestaat niet meer. Waarden gaan verloren tot ze er weer is."];
var str_AufzeichnungSchreibtWieder = ["Die Aufzeichnung schreibt wieder. %1 Zeile(n) konnten nicht geschrieben werden.", "The recording writes again. %1 line(s) could not be written.", "Bản ghi đã ghi được trở lại. %1 dòng không thể ghi.", "L'enregistrement écrit à nouveau. %1 ligne(s) n'ont pas pu être écrites.", "Kayıt yeniden yazıyor. %1 satır yazılamadı.", "De opname schrijft weer. %1 regel(s) konden niet worden geschreven."];
// ---- messages: refused and undelivered commands, alarm recipients, Wi-Fi name ----
var str_MeldungAusserhalbBereich = ["Nicht gesendet: der Wert liegt außerhalb des erlaubten Bereichs.", "Not sent: the value is outside the allowed range.", "Chưa gửi: giá trị nằm ngoài phạm vi cho phép.", "Non envoyé : la valeur est hors de la plage autorisée.", "Gönderilmedi: değer izin verilen aralığın dışında.", "Niet verzonden: de waarde ligt buiten het toegestane bereik."];
var str_MeldungKeineZahl = ["Nicht gesendet: der Wert ist keine Zahl.", "Not sent: the value is not a number.", "Chưa gửi: giá trị không phải là số.", "Non envoyé : la valeur n'est pas un nombre.", "Gönderilmedi: değer bir sayı değil.", "Niet verzonden: de waarde is geen getal."];
var str_MeldungUnvollstaendig = ["Nicht gesendet: die Eingabe ist unvollständig.", "Not sent: the entry is incomplete.", "Chưa gửi: dữ liệu nhập chưa đầy đủ.", "Non envoyé : la saisie est incomplète.", "Gönderilmedi: giriş eksik.", "Niet verzonden: de invoer is onvolledig."];
var str_MeldungZuGross = ["Abgelehnt: die Datei ist zu groß.", "Refused: the file is too large.", "Bị từ chối: tệp quá lớn.", "Refusé : le fichier est trop grand.", "Reddedildi: dosya çok büyük.", "Geweigerd: het bestand is te groot."];
var str_MeldungNichtLesbar = ["Abgelehnt: die Datei kann nicht gelesen werden.", "Refused: the file cannot be read.", "Bị từ chối: không thể đọc tệp.", "Refusé : le fichier ne peut pas être lu.", "Reddedildi: dosya okunamıyor.", "Geweigerd: het bestand kan niet worden gelezen."];
var str_MeldungNichtSchreibbar = ["Die Datei kann nicht geschrieben werden.", "The file cannot be written.", "Không thể ghi tệp.", "Le fichier ne peut pas être écrit.", "Dosya yazılamıyor.", "Het bestand kan niet worden geschreven."];
var str_AlarmKeineAdresse = ["Nicht gesendet:\ndas ist keine E-Mail-Adresse.", "Not sent:\nthis is not an e-mail address.", "Chưa gửi:\nđây không phải là địa chỉ e-mail.", "Non envoyé :\nce n'est pas une adresse e-mail.", "Gönderilmedi:\nbu bir e-posta adresi değil.", "Niet verzonden:\ndit is geen e-mailadres."];
var str_AlarmAdresseZuLang = ["Nicht gesendet:\ndie Steuerung speichert höchstens %1 Zeichen.", "Not sent:\nthe device keeps at most %1 characters.", "Chưa gửi:\nthiết bị chỉ lưu tối đa %1 ký tự.", "Non envoyé :\nl'appareil conserve au plus %1 caractères.", "Gönderilmedi:\ncihaz en fazla %1 karakter saklar.", "Niet verzonden:\nhet apparaat bewaart hoogstens %1 tekens."];
var str_AlarmTestGesendet = ["Die Steuerung hat den Test angenommen und sendet die Nachricht.", "The device accepted the test and sends the message.", "Thiết bị đã nhận lệnh thử và đang gửi tin nhắn.", "L'appareil a accepté le test et envoie le message.", "Cihaz testi kabul etti ve mesajı gönderiyor.", "Het apparaat heeft de test aangenomen en verstuurt het bericht."];
var str_WlanNameFehlt = ["Nicht gesendet: bitte den Netzwerknamen (SSID) eingeben.", "Not sent: please enter the network name (SSID).", "Chưa gửi: vui lòng nhập tên mạng (SSID).", "Non envoyé : veuillez saisir le nom du réseau (SSID).", "Gönderilmedi: lütfen ağ adını (SSID) girin.", "Niet verzonden: voer de netwerknaam (SSID) in."];
// ---- shell: device lists and settings files, results and questions ----
// "%1" is the number of settings the device confirmed, "%2" the number sent
var str_EinstellungenImportFertig = ["Einstellungen geladen: die Steuerung hat alle %1 Einstellungen bestätigt.", "Settings loaded: the device confirmed all %1 settings.", "Đã nạp cài đặt: thiết bị đã xác nhận tất cả %1 cài đặt.", "Réglages chargés : l'appareil a confirmé les %1 réglages.", "Ayarlar yüklendi: cihaz %1 ayarın tümünü onayladı.", "Instellingen geladen: het apparaat heeft alle %1 instellingen bevestigd."];
var str_EinstellungenImportUnvollstaendig = ["Laden nicht abgeschlossen: die Steuerung hat nur %1 von %2 Einstellungen bestätigt; die übrigen wurden nicht geschrieben. Bitte die Verbindung prüfen und erneut laden.", "Loading not completed: the device confirmed only %1 of %2 settings; the others were not written. Please check the connection and load again.", "Chưa nạp xong: thiết bị chỉ xác nhận %1 trên %2 cài đặt; các cài đặt còn lại chưa được ghi. Vui lòng kiểm tra kết nối và nạp lại.", "Chargement inachevé : l'appareil n'a confirmé que %1 réglages sur %2 ; les autres n'ont pas été écrits. Veuillez vérifier la connexion et recharger.", "Yükleme tamamlanmadı: cihaz %2 ayarın yalnızca %1 tanesini onayladı; diğerleri yazılmadı. Lütfen bağlantıyı kontrol edip tekrar yükleyin.", "Laden niet voltooid: het apparaat heeft slechts %1 van %2 instellingen bevestigd; de overige zijn niet geschreven. Controleer de verbinding en laad opnieuw."];
var str_EinstellungenNamenAusgelassen = ["Diese Namen wurden nicht gesendet, sie enthalten Zeichen, die die Steuerung nicht annehmen kann; sie behält ihre Namen: %1", "These names were not sent, they hold characters the device cannot take; it keeps its names: %1", "Các tên này không được gửi, chúng chứa ký tự mà thiết bị không thể nhận; thiết bị giữ tên của nó: %1", "Ces noms n'ont pas été envoyés, ils contiennent des caractères que l'appareil ne peut pas accepter ; il garde ses noms : %1", "Bu adlar gönderilmedi, cihazın alamayacağı karakterler içeriyor; cihaz kendi adlarını korur: %1", "Deze namen zijn niet verzonden, ze bevatten tekens die het apparaat niet kan aannemen; het houdt zijn namen: %1"];
// "%1" is the file name
var str_EinstellungenGespeichertAls = ["Einstellungen gespeichert als „%1“.", "Settings saved as \"%1\".", "Đã lưu cài đặt thành \"%1\".", "Réglages enregistrés sous « %1 ».", "Ayarlar \"%1\" olarak kaydedildi.", "Instellingen opgeslagen als \"%1\"."];
var str_EinstellungenNamePunkte = ["Der Name darf nicht nur aus Punkten bestehen („.“ oder „..“).", "The name cannot be \".\" or \"..\".", "Tên không được là \".\" hoặc \"..\".", "Le nom ne peut pas être « . » ou « .. ».", "Ad \".\" veya \"..\" olamaz.", "De naam mag niet \".\" of \"..\" zijn."];
// "%1" is the list name
var str_ListeGespeichertAls = ["Liste gespeichert als „%1“.", "List saved as \"%1\".", "Đã lưu danh sách thành \"%1\".", "Liste enregistrée sous « %1 ».", "Liste \"%1\" olarak kaydedildi.", "Lijst opgeslagen als \"%1\"."];
var str_ListeNichtGespeichert = ["Die Liste konnte nicht gespeichert werden; eine vorhandene Datei bleibt unverändert.", "The list could not be saved; an existing file stays as it was.", "Không thể lưu danh sách; tệp hiện có được giữ nguyên.", "La liste n'a pas pu être enregistrée ; un fichier existant reste inchangé.", "Liste kaydedilemedi; mevcut dosya olduğu gibi kalır.", "De lijst kon niet worden opgeslagen; een bestaand bestand blijft ongewijzigd."];
var str_ListeErsetzenFrage = ["Eine Liste „%1“ gibt es schon. Mit der aktuellen Liste überschreiben? „Abbrechen“ behält sie.", "A list \"%1\" already exists. Overwrite it with the current list? \"Abort\" keeps it.", "Danh sách \"%1\" đã tồn tại. Ghi đè bằng danh sách hiện tại? \"Hủy\" giữ nguyên.", "Une liste « %1 » existe déjà. L'écraser avec la liste actuelle ? « Annuler » la conserve.", "\"%1\" adlı bir liste zaten var. Mevcut liste ile üzerine yazılsın mı? \"İptal\" onu korur.", "Er bestaat al een lijst \"%1\". Overschrijven met de huidige lijst? \"Annuleren\" behoudt hem."];
var str_ListeLeerenFrage = ["Eine Liste „%1“ gibt es schon. Durch eine neue, leere Liste ersetzen? Ihre Steuerungen gehen dann verloren. „Abbrechen“ behält sie.", "A list \"%1\" already exists. Replace it with a new, empty list? Its devices will be lost. \"Abort\" keeps it.", "Danh sách \"%1\" đã tồn tại. Thay bằng danh sách mới, trống? Các thiết bị của nó sẽ bị mất. \"Hủy\" giữ nguyên.", "Une liste « %1 » existe déjà. La remplacer par une nouvelle liste vide ? Ses appareils seront perdus. « Annuler » la conserve.", "\"%1\" adlı bir liste zaten var. Yeni, boş bir liste ile değiştirilsin mi? Cihazları kaybolur. \"İptal\" onu korur.", "Er bestaat al een lijst \"%1\". Vervangen door een nieuwe, lege lijst? De apparaten ervan gaan verloren. \"Annuleren\" behoudt hem."];
var str_Ueberschreiben = ["Überschreiben", "Overwrite", "Ghi đè", "Écraser", "Üzerine yaz", "Overschrijven"];
// why a list file was not loaded ("%1" is the most devices a list holds)
var str_ListeZuVieleGeraete = ["Diese Liste hat mehr als %1 Steuerungen und wurde nicht geladen; die aktuelle Liste bleibt.", "This list holds more than %1 devices and was not loaded; the current list stays.", "Danh sách này có hơn %1 thiết bị và chưa được nạp; danh sách hiện tại được giữ nguyên.", "Cette liste contient plus de %1 appareils et n'a pas été chargée ; la liste actuelle reste.", "Bu liste %1 cihazdan fazlasını içeriyor ve yüklenmedi; mevcut liste kalır.", "Deze lijst bevat meer dan %1 apparaten en is niet geladen; de huidige lijst blijft."];
var str_ListeDateiZuGross = ["Diese Listendatei ist zu groß und wurde nicht geladen; die aktuelle Liste bleibt.", "This list file is too large and was not loaded; the current list stays.", "Tệp danh sách này quá lớn và chưa được nạp; danh sách hiện tại được giữ nguyên.", "Ce fichier de liste est trop volumineux et n'a pas été chargé ; la liste actuelle reste.", "Bu liste dosyası çok büyük ve yüklenmedi; mevcut liste kalır.", "Dit lijstbestand is te groot en is niet geladen; de huidige lijst blijft."];
var str_ListeUngueltigerName = ["Ein Steuerungsname in dieser Liste ist nicht erlaubt (leer, zu lang, / \\ .. $, Steuerzeichen oder unsichtbare Zeichen); sie wurde nicht geladen, die aktuelle Liste bleibt.", "A device name in this list is not allowed (empty, too long, / \\ .. $, control or invisible characters); it was not loaded, the current list stays.", "Một tên thiết bị trong danh sách này không hợp lệ (trống, quá dài, / \\ .. $, ký tự điều khiển hoặc ký tự ẩn); danh sách chưa được nạp, danh sách hiện tại được giữ nguyên.", "Un nom d'appareil de cette liste n'est pas autorisé (vide, trop long, / \\ .. $, caractères de contrôle ou invisibles) ; elle n'a pas été chargée, la liste actuelle reste.", "Bu listedeki bir cihaz adına izin verilmiyor (boş, çok uzun, / \\ .. $, kontrol veya görünmez karakterler); liste yüklenmedi, mevcut liste kalır.", "Een apparaatnaam in deze lijst is niet toegestaan (leeg, te lang, / \\ .. $, stuurtekens of onzichtbare tekens); de lijst is niet geladen, de huidige lijst blijft."];
var str_ListeUngueltigerEintrag = ["Eine Steuerung dieser Liste hat eine unzulässige Adresse, einen unzulässigen Port oder PIN; sie wurde nicht geladen, die aktuelle Liste bleibt.", "A device in this list has an address, port or PIN that is not allowed; it was not loaded, the current list stays.", "Một thiết bị trong danh sách này có địa chỉ, cổng hoặc PIN không hợp lệ; danh sách chưa được nạp, danh sách hiện tại được giữ nguyên.", "Un appareil de cette liste a une adresse, un port ou un PIN non autorisé ; elle n'a pas été chargée, la liste actuelle reste.", "Bu listedeki bir cihazın adresi, portu veya PIN'i geçersiz; liste yüklenmedi, mevcut liste kalır.", "Een apparaat in deze lijst heeft een niet-toegestaan adres, poort of pincode; de lijst is niet geladen, de huidige lijst blijft."];
// ---- shell: read-out save dialog, choice and progress ----
var str_ReadoutHistoryZeile = ["Ereignisliste der Steuerung, 100 Einträge je Seite", "The device's event list, 100 entries a page", "Danh sách sự kiện của thiết bị, 100 mục mỗi trang", "Journal des événements de l'appareil, 100 entrées par page", "Cihazın olay listesi, sayfa başına 100 kayıt", "Gebeurtenislijst van het apparaat, 100 regels per pagina"];
var str_ReadoutSensorDataZeile = ["Gespeicherte Messwerte der Sensoren, nach Tagen", "Stored sensor values, by days", "Giá trị cảm biến đã lưu, theo ngày", "Valeurs des capteurs enregistrées, par jours", "Kayıtlı sensör değerleri, gün olarak", "Opgeslagen sensorwaarden, per dag"];
var str_ReadoutDateiErsetzen = ["Die Datei „%1“ gibt es bereits. Ersetzen?", "The file \"%1\" already exists. Replace it?", "Tệp \"%1\" đã tồn tại. Thay thế?", "Le fichier « %1 » existe déjà. Le remplacer ?", "\"%1\" dosyası zaten var. Değiştirilsin mi?", "Het bestand \"%1\" bestaat al. Vervangen?"];
var str_ReadoutAufzeichnungsdatei = ["In diese Datei schreibt die laufende Aufzeichnung. Bitte einen anderen Namen oder Ordner wählen.", "The running recording writes this file. Please choose another name or folder.", "Bản ghi đang chạy đang ghi vào tệp này. Vui lòng chọn tên hoặc thư mục khác.", "L'enregistrement en cours écrit dans ce fichier. Veuillez choisir un autre nom ou dossier.", "Süren kayıt bu dosyaya yazıyor. Lütfen başka bir ad veya klasör seçin.", "De lopende opname schrijft dit bestand. Kies een andere naam of map."];
var str_AuslesenNichtGespeichert = ["Auslesen nicht gespeichert: die Datei konnte am Ende nicht geschrieben werden. Eine frühere Datei dieses Namens ist unverändert.", "Read-out not saved: the file could not be written at the end. An earlier file of this name is unchanged.", "Chưa lưu kết quả đọc: không thể ghi tệp khi kết thúc. Tệp cũ cùng tên không thay đổi.", "Lecture non enregistrée : le fichier n'a pas pu être écrit à la fin. Un fichier antérieur de ce nom est inchangé.", "Okuma kaydedilmedi: dosya sonunda yazılamadı. Bu addaki önceki dosya değişmedi.", "Uitlezen niet opgeslagen: het bestand kon aan het eind niet worden geschreven. Een eerder bestand met deze naam is ongewijzigd."];
var str_ReadoutKeineAntwort = ["Die Steuerung antwortet nicht. Es wird weiter gefragt; „Abbrechen“ beendet das Auslesen.", "The device does not answer. Asking again; \"Abort\" ends the read-out.", "Thiết bị không phản hồi. Đang hỏi lại; \"Hủy\" để dừng đọc.", "L'appareil ne répond pas. Nouvelle demande en cours ; « Annuler » met fin à la lecture.", "Cihaz yanıt vermiyor. Tekrar soruluyor; \"İptal\" okumayı bitirir.", "Het apparaat antwoordt niet. Er wordt opnieuw gevraagd; \"Annuleren\" beëindigt het uitlezen."];

// ---- filter line: a start filter that is not in the device list ("%1" is its name) ----
var str_QuellmoorFilterUnbekannt = ["Filter \"%1\" nicht gefunden", "Filter \"%1\" not found", "Không tìm thấy bộ lọc \"%1\"", "Filtre \"%1\" introuvable", "\"%1\" filtresi bulunamadı", "Filter \"%1\" niet gevonden"];

// ---- Follow-ups of the shells: Wi-Fi password hint, filter overview's empty list ----
var str_WlanPasswortHinweis = ["Passwort hier eingeben", "Enter password name here", "Nhập mật khẩu tại đây", "Saisir le mot de passe ici", "Şifreyi buraya girin", "Wachtwoord hier invoeren"];
var str_QuellmoorKeinFilterGespeichert = ["Noch kein Filter gespeichert", "No filter saved yet", "Chưa lưu bộ lọc nào", "Aucun filtre enregistré", "Henüz kayıtlı filtre yok", "Nog geen filter opgeslagen"];
var str_QuellmoorKeinFilter = ["Keine Filter unter den gespeicherten Geräten", "No filter among the saved devices", "Không có bộ lọc nào trong các thiết bị đã lưu", "Aucun filtre parmi les appareils enregistrés", "Kayıtlı cihazlar arasında filtre yok", "Geen filter bij de opgeslagen apparaten"];

// ---- filter line: the shell's and the line's own screens' fixed texts ----
// The filter line shows these in German whatever the app's language
// (QuellmoorShellRules.js looks them up in German).
var str_QuellmoorHauptmenue = ["Hauptmenü", "Main menu", "Menu chính", "Menu principal", "Ana menü", "Hoofdmenu"];
var str_QuellmoorFilterAuswahl = ["Filter Auswahl", "Filter selection", "Chọn bộ lọc", "Choix du filtre", "Filtre seçimi", "Filterkeuze"];
var str_QuellmoorKeineAntwort = ["Keine Antwort vom Filter", "No answer from the filter", "Bộ lọc không phản hồi", "Pas de réponse du filtre", "Filtreden yanıt yok", "Geen antwoord van het filter"];
var str_QuellmoorFilterUebersicht = ["Filter Übersicht", "Filter overview", "Tổng quan bộ lọc", "Aperçu des filtres", "Filtre genel bakışı", "Filteroverzicht"];
var str_QuellmoorFilterControl = ["Filter Control", "Filter control", "Điều khiển bộ lọc", "Commande du filtre", "Filtre kontrolü", "Filterbediening"];
var str_QuellmoorWlanEinstellungen = ["WLAN Einstellungen", "Wi-Fi settings", "Cài đặt Wi-Fi", "Réglages Wi-Fi", "Wi-Fi ayarları", "Wifi-instellingen"];
var str_QuellmoorAppInfo = ["App Info", "App info", "Thông tin ứng dụng", "Infos sur l'appli", "Uygulama bilgisi", "App-info"];
var str_QuellmoorFilterHinzufuegen = ["Filter hinzufügen", "Add filter", "Thêm bộ lọc", "Ajouter un filtre", "Filtre ekle", "Filter toevoegen"];
var str_QuellmoorAufbewahrteListeLaden = ["Aufbewahrte Liste laden", "Load kept list", "Tải danh sách đã giữ", "Charger la liste conservée", "Saklanan listeyi yükle", "Bewaarde lijst laden"];
var str_QuellmoorFilterDetails = ["Filter Details", "Filter details", "Chi tiết bộ lọc", "Détails du filtre", "Filtre ayrıntıları", "Filterdetails"];
var str_QuellmoorHistorie = ["Historie", "History", "Lịch sử", "Historique", "Geçmiş", "Geschiedenis"];
var str_QuellmoorSensoren = ["Sensoren", "Sensors", "Cảm biến", "Capteurs", "Sensörler", "Sensoren"];
var str_QuellmoorAlarmParameter = ["Alarm Parameter", "Alarm parameters", "Thông số cảnh báo", "Paramètres d'alarme", "Alarm parametreleri", "Alarmparameters"];
var str_QuellmoorSeriennummer = ["Seriennummer", "Serial number", "Số sê-ri", "Numéro de série", "Seri numarası", "Serienummer"];
var str_QuellmoorFirmware = ["Firmware", "Firmware", "Phần mềm thiết bị", "Micrologiciel", "Donanım yazılımı", "Firmware"];
var str_QuellmoorBetriebsstunden = ["Betriebsstunden", "Operating hours", "Giờ vận hành", "Heures de fonctionnement", "Çalışma saatleri", "Bedrijfsuren"];
var str_QuellmoorReinigungenGesamt = ["Reinigungen gesamt", "Cleanings in total", "Tổng số lần làm sạch", "Nettoyages au total", "Toplam temizleme", "Reinigingen totaal"];
var str_QuellmoorReinigungen24h = ["Reinigungen 24 h", "Cleanings 24 h", "Làm sạch 24 giờ", "Nettoyages 24 h", "Temizleme 24 sa", "Reinigingen 24 u"];
var str_QuellmoorAlarmErhoehteReinigungen = ["Alarm erhöhte Reinigungen", "Alarm raised cleanings", "Cảnh báo làm sạch tăng cao", "Alarme nettoyages élevés", "Artan temizleme alarmı", "Alarm verhoogde reinigingen"];
var str_QuellmoorAlarmNiedrigeReinigungen = ["Alarm niedrige Reinigungen", "Alarm low cleanings", "Cảnh báo làm sạch thấp", "Alarme nettoyages faibles", "Düşük temizleme alarmı", "Alarm lage reinigingen"];
var str_QuellmoorNotausPegel = ["Notaus Pegel", "Emergency stop level", "Mức dừng khẩn cấp", "Niveau d'arrêt d'urgence", "Acil durdurma seviyesi", "Noodstopniveau"];
var str_QuellmoorWlanProfile = ["Gespeicherte WLAN Profile", "Saved Wi-Fi profiles", "Hồ sơ Wi-Fi đã lưu", "Profils Wi-Fi enregistrés", "Kayıtlı Wi-Fi profilleri", "Opgeslagen wifi-profielen"];
var str_QuellmoorWlanNetzwerke = ["WLAN Netzwerke", "Wi-Fi networks", "Mạng Wi-Fi", "Réseaux Wi-Fi", "Wi-Fi ağları", "Wifi-netwerken"];
var str_QuellmoorWlanHinweis = ["WLAN Profile für die Filtersteuerung", "Wi-Fi profiles for the filter controller", "Hồ sơ Wi-Fi cho bộ điều khiển lọc", "Profils Wi-Fi pour la commande du filtre", "Filtre kontrolörü için Wi-Fi profilleri", "Wifi-profielen voor de filterbesturing"];

// ---- filter line: what the add form did to an entry ----
var str_QuellmoorZeichenEntfernt = ["nicht erlaubte Zeichen wurden entfernt.", "characters that are not allowed were removed.", "các ký tự không được phép đã bị xóa.", "les caractères non autorisés ont été supprimés.", "izin verilmeyen karakterler kaldırıldı.", "niet toegestane tekens zijn verwijderd."];
var str_QuellmoorGekuerzt = ["auf %1 Zeichen gekürzt.", "cut to %1 characters.", "đã rút gọn còn %1 ký tự.", "raccourci à %1 caractères.", "%1 karaktere kısaltıldı.", "ingekort tot %1 tekens."];

// ---- shell: a recording that leaves a file to the running read-out ("%1" is the device name) ----
var str_AufzeichnungAuslesedatei = ["„%1“ wird nicht aufgezeichnet: in diese Datei schreibt das laufende Auslesen. Bitte die Aufzeichnung nach dem Auslesen neu starten oder einen anderen Ordner wählen.", "“%1” is not recorded: the running read-out writes this file. Please start the recording again after the read-out or choose another folder.", "“%1” không được ghi lại: quá trình đọc đang chạy đang ghi vào tệp này. Vui lòng bắt đầu ghi lại sau khi đọc xong hoặc chọn thư mục khác.", "« %1 » n'est pas enregistré : la lecture en cours écrit dans ce fichier. Veuillez relancer l'enregistrement après la lecture ou choisir un autre dossier.", "“%1” kaydedilmiyor: süren okuma bu dosyaya yazıyor. Lütfen okumadan sonra kaydı yeniden başlatın veya başka bir klasör seçin.", "“%1” wordt niet opgenomen: het lopende uitlezen schrijft dit bestand. Start de opname opnieuw na het uitlezen of kies een andere map."];

// ---- shell: the new list's name ----
var str_BitteNamenVergebenNeueListe = ["Bitte einen Namen für die neue Liste vergeben.", "Please enter a name for the new list.", "Vui lòng nhập tên cho danh sách mới.", "Veuillez saisir un nom pour la nouvelle liste.", "Lütfen yeni liste için bir ad girin.", "Voer een naam in voor de nieuwe lijst."];

// ---- filter line: devices that are not known to be drum filters ----
var str_QuellmoorKeinFilterGeraet = ["Gerät \"%1\" ist kein Filter", "Device \"%1\" is not a filter", "Thiết bị \"%1\" không phải là bộ lọc", "L'appareil \"%1\" n'est pas un filtre", "\"%1\" cihazı bir filtre değil", "Apparaat \"%1\" is geen filter"];
var str_QuellmoorNochNichtErkannt = ["Gerät noch nicht als Filter erkannt", "Device not yet known as a filter", "Thiết bị chưa được nhận dạng là bộ lọc", "Appareil pas encore reconnu comme filtre", "Cihaz henüz filtre olarak tanınmadı", "Apparaat nog niet als filter herkend"];

// ---- stored data: a settings store's file that could not be read whole ("%1" its path, "%2" the copy kept) ----
var str_SpeicherListeBeschaedigt = ["Die gespeicherte Geräteliste konnte nicht vollständig gelesen werden: %1. Angezeigt wird, was lesbar war; Änderungen werden wieder gespeichert. Die Datei, wie sie war, ist aufbewahrt in %2.", "The saved device list could not be read completely: %1. What could be read is shown, and changes are saved again. The file as it was is kept in %2.", "Không thể đọc đầy đủ danh sách thiết bị đã lưu: %1. Phần đọc được sẽ được hiển thị và các thay đổi được lưu lại. Tệp như ban đầu được giữ trong %2.", "La liste d'appareils enregistrée n'a pas pu être lue entièrement : %1. Ce qui a pu être lu est affiché, et les modifications sont de nouveau enregistrées. Le fichier tel qu'il était est conservé dans %2.", "Kayıtlı cihaz listesi tam olarak okunamadı: %1. Okunabilenler gösteriliyor ve değişiklikler yeniden kaydediliyor. Dosyanın önceki hâli %2 içinde saklanıyor.", "De opgeslagen apparatenlijst kon niet volledig worden gelezen: %1. Wat leesbaar was, wordt getoond en wijzigingen worden weer opgeslagen. Het bestand zoals het was, is bewaard in %2."];
var str_SpeicherEinstellungenBeschaedigt = ["Die gespeicherten WLAN-Profile und Alarme konnten nicht vollständig gelesen werden: %1. Verwendet wird, was lesbar war. Die Datei, wie sie war, ist aufbewahrt in %2.", "The saved Wi-Fi profiles and alarms could not be read completely: %1. What could be read is used. The file as it was is kept in %2.", "Không thể đọc đầy đủ hồ sơ Wi-Fi và cảnh báo đã lưu: %1. Phần đọc được sẽ được sử dụng. Tệp như ban đầu được giữ trong %2.", "Les profils Wi-Fi et les alarmes enregistrés n'ont pas pu être lus entièrement : %1. Ce qui a pu être lu est utilisé. Le fichier tel qu'il était est conservé dans %2.", "Kayıtlı Wi-Fi profilleri ve alarmlar tam olarak okunamadı: %1. Okunabilenler kullanılıyor. Dosyanın önceki hâli %2 içinde saklanıyor.", "De opgeslagen wifi-profielen en alarmen konden niet volledig worden gelezen: %1. Wat leesbaar was, wordt gebruikt. Het bestand zoals het was, is bewaard in %2."];
var str_SpeicherNichtKopierbar = ["Die gespeicherten Daten konnten nicht vollständig gelesen werden: %1. Angezeigt wird, was lesbar war. Es ist keine Kopie der Datei aufbewahrt: Sie war leer, oder es konnte keine angelegt werden (vielleicht ist der Datenträger voll); dann werden Änderungen erst gespeichert, sobald eine Kopie aufbewahrt ist.", "The saved data could not be read completely: %1. What could be read is shown. No copy of the file is kept: it was empty, or none could be made (perhaps the disk is full); then changes are saved only once a copy is kept.", "Không thể đọc đầy đủ dữ liệu đã lưu: %1. Phần đọc được sẽ được hiển thị. Không có bản sao nào của tệp được giữ: tệp trống, hoặc không thể tạo bản sao (có thể ổ đĩa đã đầy); khi đó các thay đổi chỉ được lưu sau khi giữ được bản sao.", "Les données enregistrées n'ont pas pu être lues entièrement : %1. Ce qui a pu être lu est affiché. Aucune copie du fichier n'est conservée : il était vide, ou aucune n'a pu être créée (le disque est peut-être plein) ; les modifications ne sont alors enregistrées qu'une fois une copie conservée.", "Kayıtlı veriler tam olarak okunamadı: %1. Okunabilenler gösteriliyor. Dosyanın kopyası saklanmadı: dosya boştu ya da kopya oluşturulamadı (disk dolu olabilir); bu durumda değişiklikler ancak bir kopya saklandıktan sonra kaydedilir.", "De opgeslagen gegevens konden niet volledig worden gelezen: %1. Wat leesbaar was, wordt getoond. Er is geen kopie van het bestand bewaard: het was leeg, of er kon geen kopie worden gemaakt (misschien is de schijf vol); dan worden wijzigingen pas opgeslagen zodra een kopie is bewaard."];
// ---- stored data: a settings store's file that could not be written ("%1" its path) ----
var str_SpeicherListeNichtGespeichert = ["Die Geräteliste konnte nicht gespeichert werden: %1. Vielleicht ist der Datenträger voll. Die Änderungen bleiben in Gebrauch und werden bei der nächsten Änderung wieder gespeichert; bis dahin gehen sie beim Beenden verloren.", "The device list could not be saved: %1. Perhaps the disk is full. The changes stay in use and are saved again with the next change; until then they are lost when the application is closed.", "Không thể lưu danh sách thiết bị: %1. Có thể ổ đĩa đã đầy. Các thay đổi vẫn được sử dụng và sẽ được lưu lại ở lần thay đổi tiếp theo; trước đó, chúng sẽ bị mất khi đóng ứng dụng.", "La liste d'appareils n'a pas pu être enregistrée : %1. Le disque est peut-être plein. Les modifications restent en usage et sont de nouveau enregistrées à la prochaine modification ; d'ici là, elles sont perdues à la fermeture de l'application.", "Cihaz listesi kaydedilemedi: %1. Disk dolu olabilir. Değişiklikler kullanılmaya devam ediyor ve bir sonraki değişiklikte yeniden kaydediliyor; o zamana kadar uygulama kapatılırsa kaybolurlar.", "De apparatenlijst kon niet worden opgeslagen: %1. Misschien is de schijf vol. De wijzigingen blijven in gebruik en worden bij de volgende wijziging opnieuw opgeslagen; tot dan gaan ze verloren als de toepassing wordt gesloten."];
var str_SpeicherEinstellungenNichtGespeichert = ["Die WLAN-Profile und Alarme konnten nicht gespeichert werden: %1. Vielleicht ist der Datenträger voll. Die Änderungen bleiben in Gebrauch und werden bei der nächsten Änderung wieder gespeichert; bis dahin gehen sie beim Beenden verloren.", "The Wi-Fi profiles and alarms could not be saved: %1. Perhaps the disk is full. The changes stay in use and are saved again with the next change; until then they are lost when the application is closed.", "Không thể lưu hồ sơ Wi-Fi và cảnh báo: %1. Có thể ổ đĩa đã đầy. Các thay đổi vẫn được sử dụng và sẽ được lưu lại ở lần thay đổi tiếp theo; trước đó, chúng sẽ bị mất khi đóng ứng dụng.", "Les profils Wi-Fi et les alarmes n'ont pas pu être enregistrés : %1. Le disque est peut-être plein. Les modifications restent en usage et sont de nouveau enregistrées à la prochaine modification ; d'ici là, elles sont perdues à la fermeture de l'application.", "Wi-Fi profilleri ve alarmlar kaydedilemedi: %1. Disk dolu olabilir. Değişiklikler kullanılmaya devam ediyor ve bir sonraki değişiklikte yeniden kaydediliyor; o zamana kadar uygulama kapatılırsa kaybolurlar.", "De wifi-profielen en alarmen konden niet worden opgeslagen: %1. Misschien is de schijf vol. De wijzigingen blijven in gebruik en worden bij de volgende wijziging opnieuw opgeslagen; tot dan gaan ze verloren als de toepassing wordt gesloten."];
var str_SpeicherAppEinstellungenNichtGespeichert = ["Die Einstellungen konnten nicht gespeichert werden: %1. Vielleicht ist der Datenträger voll. Die Änderung gilt bis zum Beenden.", "The settings could not be saved: %1. Perhaps the disk is full. The change stays in use until the application is closed.", "Không thể lưu cài đặt: %1. Có thể ổ đĩa đã đầy. Thay đổi vẫn được sử dụng cho đến khi đóng ứng dụng.", "Les paramètres n'ont pas pu être enregistrés : %1. Le disque est peut-être plein. La modification reste en usage jusqu'à la fermeture de l'application.", "Ayarlar kaydedilemedi: %1. Disk dolu olabilir. Değişiklik uygulama kapanana kadar kullanılmaya devam ediyor.", "De instellingen konden niet worden opgeslagen: %1. Misschien is de schijf vol. De wijziging blijft in gebruik tot de toepassing wordt gesloten."];
var str_ListenDateiKopiert = ["Die Listendatei %1 enthält %3, mehr als die Liste jetzt hat. Der Start hat sie nicht überschrieben, und eine Kopie ist aufbewahrt in %2. „Liste laden“ lädt ihre Geräte in die Liste. Die Kopie ist eine eigene Listendatei: der Listenimport („Import“) bietet sie an, solange es sie gibt. Geräte, die der Liste fehlen oder in ihr anders stehen: %4.", "The list file %1 holds %3, more than the list has now. The start did not overwrite it, and a copy is kept in %2. “Load list” loads its devices into the list. The copy is a list file of its own: the list import (“Import”) offers it as long as it exists. Devices the list lacks or holds otherwise: %4.", "Tệp danh sách %1 chứa %3, nhiều hơn danh sách hiện có. Lúc khởi động tệp không bị ghi đè, và một bản sao được giữ trong %2. “Tải danh sách” sẽ tải các thiết bị của tệp vào danh sách. Bản sao là một tệp danh sách riêng: mục nhập danh sách (“Import”) hiển thị nó chừng nào nó còn tồn tại. Các thiết bị mà danh sách thiếu hoặc có giá trị khác: %4.", "Le fichier de liste %1 contient %3, plus que la liste n'en a maintenant. Le démarrage ne l'a pas écrasé, et une copie est conservée dans %2. « Charger la liste » charge ses appareils dans la liste. La copie est un fichier de liste à part : l'import de liste (« Import ») la propose tant qu'elle existe. Appareils que la liste n'a pas ou a autrement : %4.", "%1 liste dosyası, listenin şu anda sahip olduğundan fazla, %3 içeriyor. Başlangıç onun üzerine yazmadı ve bir kopyası %2 içinde saklanıyor. “Listeyi yükle” cihazlarını listeye yükler. Kopya kendi başına bir liste dosyasıdır: liste içe aktarma (“Import”) o var olduğu sürece onu sunar. Listede olmayan veya farklı kayıtlı cihazlar: %4.", "Het lijstbestand %1 bevat %3, meer dan de lijst nu heeft. Bij het starten is het niet overschreven, en een kopie is bewaard in %2. „Lijst laden” laadt de apparaten ervan in de lijst. De kopie is een eigen lijstbestand: de lijstimport („Import”) biedt het aan zolang het bestaat. Apparaten die de lijst mist of anders bevat: %4."];
var str_ListenDateiUnveraendert = ["Die Listendatei %1 enthält %3, mehr als die Liste jetzt hat. Der Start hat sie nicht überschrieben, und sie bleibt bis zum Beenden unverändert (es konnte keine Kopie aufbewahrt werden). „Liste laden“ lädt ihre Geräte in die Liste. Geräte, die der Liste fehlen oder in ihr anders stehen: %4.", "The list file %1 holds %3, more than the list has now. The start did not overwrite it, and it stays as it is until the application is closed (no copy could be kept). “Load list” loads its devices into the list. Devices the list lacks or holds otherwise: %4.", "Tệp danh sách %1 chứa %3, nhiều hơn danh sách hiện có. Lúc khởi động tệp không bị ghi đè, và tệp được giữ nguyên cho đến khi đóng ứng dụng (không thể giữ bản sao). “Tải danh sách” sẽ tải các thiết bị của tệp vào danh sách. Các thiết bị mà danh sách thiếu hoặc có giá trị khác: %4.", "Le fichier de liste %1 contient %3, plus que la liste n'en a maintenant. Le démarrage ne l'a pas écrasé, et il reste tel quel jusqu'à la fermeture de l'application (aucune copie n'a pu être conservée). « Charger la liste » charge ses appareils dans la liste. Appareils que la liste n'a pas ou a autrement : %4.", "%1 liste dosyası, listenin şu anda sahip olduğundan fazla, %3 içeriyor. Başlangıç onun üzerine yazmadı ve uygulama kapanana kadar olduğu gibi kalıyor (kopyası saklanamadı). “Listeyi yükle” cihazlarını listeye yükler. Listede olmayan veya farklı kayıtlı cihazlar: %4.", "Het lijstbestand %1 bevat %3, meer dan de lijst nu heeft. Bij het starten is het niet overschreven, en het blijft zoals het is tot de toepassing wordt gesloten (er kon geen kopie worden bewaard). „Lijst laden” laadt de apparaten ervan in de lijst. Apparaten die de lijst mist of anders bevat: %4."];
var str_ListenDateiAbweichendKopiert = ["Die Listendatei %1 enthält %3, und der Liste, die der Start gelesen hat, fehlen einige davon, oder sie stehen darin mit anderer Adresse, anderem Port, PIN oder Schalter: %4. Der Start hat sie nicht überschrieben, und eine Kopie ist aufbewahrt in %2, einer eigenen Listendatei: der Listenimport („Import“) bietet sie an, solange es sie gibt. „Liste laden“ lädt ihre Geräte in die Liste.", "The list file %1 holds %3, and the list the start read lacks some of them or holds them with another address, port, PIN or switch: %4. The start did not overwrite it, and a copy is kept in %2, a list file of its own: the list import (“Import”) offers it as long as it exists. “Load list” loads its devices into the list.", "Tệp danh sách %1 chứa %3, và danh sách đọc được lúc khởi động thiếu một số thiết bị trong đó hoặc có chúng với địa chỉ, cổng, PIN hoặc trạng thái bật/tắt khác: %4. Lúc khởi động tệp không bị ghi đè, và một bản sao được giữ trong %2, một tệp danh sách riêng: mục nhập danh sách (“Import”) hiển thị nó chừng nào nó còn tồn tại. “Tải danh sách” sẽ tải các thiết bị của tệp vào danh sách.", "Le fichier de liste %1 contient %3, et il en manque à la liste lue au démarrage, ou elle les a avec une autre adresse, un autre port, PIN ou interrupteur : %4. Le démarrage ne l'a pas écrasé, et une copie est conservée dans %2, un fichier de liste à part : l'import de liste (« Import ») la propose tant qu'elle existe. « Charger la liste » charge ses appareils dans la liste.", "%1 liste dosyası %3 içeriyor ve başlangıçta okunan listede bunların bazıları yok ya da farklı bir adres, port, PIN veya anahtar konumuyla kayıtlı: %4. Başlangıç onun üzerine yazmadı ve bir kopyası kendi başına bir liste dosyası olan %2 içinde saklanıyor: liste içe aktarma (“Import”) o var olduğu sürece onu sunar. “Listeyi yükle” cihazlarını listeye yükler.", "Het lijstbestand %1 bevat %3, en de lijst die bij het starten is gelezen mist er enkele of bevat ze met een ander adres, een andere poort, PIN of schakelaar: %4. Bij het starten is het niet overschreven, en een kopie is bewaard in %2, een eigen lijstbestand: de lijstimport („Import”) biedt het aan zolang het bestaat. „Lijst laden” laadt de apparaten ervan in de lijst."];
var str_ListenDateiAbweichendUnveraendert = ["Die Listendatei %1 enthält %3, und der Liste, die der Start gelesen hat, fehlen einige davon, oder sie stehen darin mit anderer Adresse, anderem Port, PIN oder Schalter: %4. Der Start hat sie nicht überschrieben, und sie bleibt unverändert, solange keine Kopie aufbewahrt werden kann. „Liste laden“ lädt ihre Geräte in die Liste.", "The list file %1 holds %3, and the list the start read lacks some of them or holds them with another address, port, PIN or switch: %4. The start did not overwrite it, and it stays as it is while no copy of it can be kept. “Load list” loads its devices into the list.", "Tệp danh sách %1 chứa %3, và danh sách đọc được lúc khởi động thiếu một số thiết bị trong đó hoặc có chúng với địa chỉ, cổng, PIN hoặc trạng thái bật/tắt khác: %4. Lúc khởi động tệp không bị ghi đè, và tệp được giữ nguyên chừng nào chưa thể giữ bản sao. “Tải danh sách” sẽ tải các thiết bị của tệp vào danh sách.", "Le fichier de liste %1 contient %3, et il en manque à la liste lue au démarrage, ou elle les a avec une autre adresse, un autre port, PIN ou interrupteur : %4. Le démarrage ne l'a pas écrasé, et il reste tel quel tant qu'aucune copie ne peut être conservée. « Charger la liste » charge ses appareils dans la liste.", "%1 liste dosyası %3 içeriyor ve başlangıçta okunan listede bunların bazıları yok ya da farklı bir adres, port, PIN veya anahtar konumuyla kayıtlı: %4. Başlangıç onun üzerine yazmadı ve kopyası saklanamadığı sürece olduğu gibi kalıyor. “Listeyi yükle” cihazlarını listeye yükler.", "Het lijstbestand %1 bevat %3, en de lijst die bij het starten is gelezen mist er enkele of bevat ze met een ander adres, een andere poort, PIN of schakelaar: %4. Bij het starten is het niet overschreven, en het blijft zoals het is zolang er geen kopie kan worden bewaard. „Lijst laden” laadt de apparaten ervan in de lijst."];
// The count of devices a notice names: one, or more ("%1" the count).
var str_EinGeraet = ["%1 Gerät", "%1 device", "%1 thiết bị", "%1 appareil", "%1 cihaz", "%1 apparaat"];
var str_MehrereGeraete = ["%1 Geräte", "%1 devices", "%1 thiết bị", "%1 appareils", "%1 cihaz", "%1 apparaten"];
// The start's one notice of a damaged device list whose list file was kept: its first words.
var str_ListeUnlesbar = ["Die gespeicherte Geräteliste konnte nicht vollständig gelesen werden: %1.", "The saved device list could not be read completely: %1.", "Không thể đọc đầy đủ danh sách thiết bị đã lưu: %1.", "La liste d'appareils enregistrée n'a pas pu être lue entièrement : %1.", "Kayıtlı cihaz listesi tam olarak okunamadı: %1.", "De opgeslagen apparatenlijst kon niet volledig worden gelezen: %1."];
var str_ListeUnlesbarKopie = ["Die gespeicherte Geräteliste konnte nicht vollständig gelesen werden: %1. Die Datei, wie sie war, ist aufbewahrt in %2.", "The saved device list could not be read completely: %1. The file as it was is kept in %2.", "Không thể đọc đầy đủ danh sách thiết bị đã lưu: %1. Tệp như ban đầu được giữ trong %2.", "La liste d'appareils enregistrée n'a pas pu être lue entièrement : %1. Le fichier tel qu'il était est conservé dans %2.", "Kayıtlı cihaz listesi tam olarak okunamadı: %1. Dosyanın önceki hâli %2 içinde saklanıyor.", "De opgeslagen apparatenlijst kon niet volledig worden gelezen: %1. Het bestand zoals het was, is bewaard in %2."];
// A list an earlier version kept beside its list file, now a list file of its own.
var str_FruehereListeAngeboten = ["Eine von einer früheren Version aufbewahrte Liste (%1) ist jetzt die Listendatei %2 und enthält %3. Der Listenimport („Import“) bietet sie an, solange es sie gibt.", "A list kept by an earlier version (%1) is now the list file %2 with %3: the list import (“Import”) offers it as long as it exists.", "Một danh sách do phiên bản trước giữ lại (%1) giờ là tệp danh sách %2 với %3: mục nhập danh sách (“Import”) hiển thị nó chừng nào nó còn tồn tại.", "Une liste conservée par une version précédente (%1) est maintenant le fichier de liste %2 avec %3 : l'import de liste (« Import ») la propose tant qu'elle existe.", "Önceki bir sürümün sakladığı liste (%1) artık %3 içeren %2 liste dosyasıdır: liste içe aktarma (“Import”) o var olduğu sürece onu sunar.", "Een lijst die een eerdere versie heeft bewaard (%1) is nu het lijstbestand %2 met %3: de lijstimport („Import”) biedt het aan zolang het bestaat."];
// the filter line's kept-list notices: its filter overview's button instead of the list import
var str_QuellmoorListenDateiKopiert = ["Die Listendatei %1 enthält %3, mehr als die Liste jetzt hat. Der Start hat sie nicht überschrieben, und eine Kopie ist aufbewahrt in %2. „Liste laden“ lädt ihre Geräte in die Liste. Die Kopie bleibt erhalten: „Aufbewahrte Liste laden“ in der „Filter Übersicht“ lädt sie, solange es sie gibt. Geräte, die der Liste fehlen oder in ihr anders stehen: %4.", "The list file %1 holds %3, more than the list has now. The start did not overwrite it, and a copy is kept in %2. “Load list” loads its devices into the list. The copy stays: “Aufbewahrte Liste laden” in the “Filter Übersicht” loads it as long as it exists. Devices the list lacks or holds otherwise: %4.", "Tệp danh sách %1 chứa %3, nhiều hơn danh sách hiện có. Lúc khởi động tệp không bị ghi đè, và một bản sao được giữ trong %2. “Tải danh sách” sẽ tải các thiết bị của tệp vào danh sách. Bản sao vẫn được giữ: “Aufbewahrte Liste laden” trong “Filter Übersicht” sẽ tải nó chừng nào nó còn tồn tại. Các thiết bị mà danh sách thiếu hoặc có giá trị khác: %4.", "Le fichier de liste %1 contient %3, plus que la liste n'en a maintenant. Le démarrage ne l'a pas écrasé, et une copie est conservée dans %2. « Charger la liste » charge ses appareils dans la liste. La copie reste : « Aufbewahrte Liste laden » dans « Filter Übersicht » la charge tant qu'elle existe. Appareils que la liste n'a pas ou a autrement : %4.", "%1 liste dosyası, listenin şu anda sahip olduğundan fazla, %3 içeriyor. Başlangıç onun üzerine yazmadı ve bir kopyası %2 içinde saklanıyor. “Listeyi yükle” cihazlarını listeye yükler. Kopya kalır: “Filter Übersicht” içindeki “Aufbewahrte Liste laden” o var olduğu sürece onu yükler. Listede olmayan veya farklı kayıtlı cihazlar: %4.", "Het lijstbestand %1 bevat %3, meer dan de lijst nu heeft. Bij het starten is het niet overschreven, en een kopie is bewaard in %2. „Lijst laden” laadt de apparaten ervan in de lijst. De kopie blijft: „Aufbewahrte Liste laden” in „Filter Übersicht” laadt het zolang het bestaat. Apparaten die de lijst mist of anders bevat: %4."];
var str_QuellmoorListenDateiAbweichendKopiert = ["Die Listendatei %1 enthält %3, und der Liste, die der Start gelesen hat, fehlen einige davon, oder sie stehen darin mit anderer Adresse, anderem Port, PIN oder Schalter: %4. Der Start hat sie nicht überschrieben, und eine Kopie ist aufbewahrt in %2: „Aufbewahrte Liste laden“ in der „Filter Übersicht“ lädt sie, solange es sie gibt. „Liste laden“ lädt ihre Geräte in die Liste.", "The list file %1 holds %3, and the list the start read lacks some of them or holds them with another address, port, PIN or switch: %4. The start did not overwrite it, and a copy is kept in %2: “Aufbewahrte Liste laden” in the “Filter Übersicht” loads it as long as it exists. “Load list” loads its devices into the list.", "Tệp danh sách %1 chứa %3, và danh sách đọc được lúc khởi động thiếu một số thiết bị trong đó hoặc có chúng với địa chỉ, cổng, PIN hoặc trạng thái bật/tắt khác: %4. Lúc khởi động tệp không bị ghi đè, và một bản sao được giữ trong %2: “Aufbewahrte Liste laden” trong “Filter Übersicht” sẽ tải nó chừng nào nó còn tồn tại. “Tải danh sách” sẽ tải các thiết bị của tệp vào danh sách.", "Le fichier de liste %1 contient %3, et il en manque à la liste lue au démarrage, ou elle les a avec une autre adresse, un autre port, PIN ou interrupteur : %4. Le démarrage ne l'a pas écrasé, et une copie est conservée dans %2 : « Aufbewahrte Liste laden » dans « Filter Übersicht » la charge tant qu'elle existe. « Charger la liste » charge ses appareils dans la liste.", "%1 liste dosyası %3 içeriyor ve başlangıçta okunan listede bunların bazıları yok ya da farklı bir adres, port, PIN veya anahtar konumuyla kayıtlı: %4. Başlangıç onun üzerine yazmadı ve bir kopyası %2 içinde saklanıyor: “Filter Übersicht” içindeki “Aufbewahrte Liste laden” o var olduğu sürece onu yükler. “Listeyi yükle” cihazlarını listeye yükler.", "Het lijstbestand %1 bevat %3, en de lijst die bij het starten is gelezen mist er enkele of bevat ze met een ander adres, een andere poort, PIN of schakelaar: %4. Bij het starten is het niet overschreven, en een kopie is bewaard in %2: „Aufbewahrte Liste laden” in „Filter Übersicht” laadt het zolang het bestaat. „Lijst laden” laadt de apparaten ervan in de lijst."];
var str_QuellmoorFruehereListeAngeboten = ["Eine von einer früheren Version aufbewahrte Liste (%1) ist jetzt die Listendatei %2 und enthält %3. „Aufbewahrte Liste laden“ in der „Filter Übersicht“ lädt sie, solange es sie gibt.", "A list kept by an earlier version (%1) is now the list file %2 with %3: “Aufbewahrte Liste laden” in the “Filter Übersicht” loads it as long as it exists.", "Một danh sách do phiên bản trước giữ lại (%1) giờ là tệp danh sách %2 với %3: “Aufbewahrte Liste laden” trong “Filter Übersicht” sẽ tải nó chừng nào nó còn tồn tại.", "Une liste conservée par une version précédente (%1) est maintenant le fichier de liste %2 avec %3 : « Aufbewahrte Liste laden » dans « Filter Übersicht » la charge tant qu'elle existe.", "Önceki bir sürümün sakladığı liste (%1) artık %3 içeren %2 liste dosyasıdır: “Filter Übersicht” içindeki “Aufbewahrte Liste laden” o var olduğu sürece onu yükler.", "Een lijst die een eerdere versie heeft bewaard (%1) is nu het lijstbestand %2 met %3: „Aufbewahrte Liste laden” in „Filter Übersicht” laadt het zolang het bestaat."];
var str_QuellmoorAufbewahrteListeFrage = ["„Liste laden“ lädt die Geräte der aufbewahrten Listendatei %1 in die Liste; sie ersetzen die Filter, die die Liste jetzt hat.", "“Load list” loads the devices of the kept list file %1 into the list; they replace the filters the list holds now.", "“Tải danh sách” sẽ tải các thiết bị của tệp danh sách đã giữ %1 vào danh sách; chúng thay thế các bộ lọc hiện có trong danh sách.", "« Charger la liste » charge les appareils du fichier de liste conservé %1 dans la liste ; ils remplacent les filtres qu'elle a maintenant.", "“Listeyi yükle” saklanan %1 liste dosyasının cihazlarını listeye yükler; bunlar listenin şu anki filtrelerinin yerini alır.", "„Lijst laden” laadt de apparaten van het bewaarde lijstbestand %1 in de lijst; ze vervangen de filters die de lijst nu heeft."];
var str_ListeLaden = ["Liste laden", "Load list", "Tải danh sách", "Charger la liste", "Listeyi yükle", "Lijst laden"];
var str_ListeNichtGeladen = ["Die Liste konnte nicht geladen werden.", "The list could not be loaded.", "Không thể tải danh sách.", "La liste n'a pas pu être chargée.", "Liste yüklenemedi.", "De lijst kon niet worden geladen."];
// ---- Wi-Fi profiles: a profile that was not saved or is not shown ----
var str_WlanProfilZuLang = ["WLAN-Profil nicht gespeichert oder nicht angezeigt: der Netzwerkname (höchstens 32 Bytes) oder das Passwort (höchstens 64 Zeichen) ist zu lang.", "Wi-Fi profile not saved or not shown: the network name (at most 32 bytes) or the password (at most 64 characters) is too long.", "Hồ sơ Wi-Fi chưa được lưu hoặc không hiển thị: tên mạng (tối đa 32 byte) hoặc mật khẩu (tối đa 64 ký tự) quá dài.", "Profil Wi-Fi non enregistré ou non affiché : le nom du réseau (32 octets au plus) ou le mot de passe (64 caractères au plus) est trop long.", "Wi-Fi profili kaydedilmedi veya gösterilmiyor: ağ adı (en fazla 32 bayt) veya parola (en fazla 64 karakter) çok uzun.", "Wifi-profiel niet opgeslagen of niet getoond: de netwerknaam (hoogstens 32 bytes) of het wachtwoord (hoogstens 64 tekens) is te lang."];
var str_WlanProfilListeVoll = ["WLAN-Profil nicht gespeichert: die Profilliste ist voll. Bitte zuerst ein Profil löschen.", "Wi-Fi profile not saved: the list of profiles is full. Please delete a profile first.", "Hồ sơ Wi-Fi chưa được lưu: danh sách hồ sơ đã đầy. Vui lòng xóa một hồ sơ trước.", "Profil Wi-Fi non enregistré : la liste des profils est pleine. Veuillez d'abord supprimer un profil.", "Wi-Fi profili kaydedilmedi: profil listesi dolu. Lütfen önce bir profili silin.", "Wifi-profiel niet opgeslagen: de profielenlijst is vol. Verwijder eerst een profiel."];

// ---- shell: a settings import the device refused, the pause of all feeders ----
// "%1" settings the device confirmed, "%2" sent, "%3" refused by the device ("$ER$")
var str_EinstellungenImportVerweigert = ["Laden nicht abgeschlossen: die Steuerung hat %3 von %2 Einstellungen abgelehnt und %1 bestätigt; die abgelehnten wurden nicht geschrieben.", "Loading not completed: the device refused %3 of %2 settings and confirmed %1; the refused settings were not written.", "Chưa nạp xong: thiết bị đã từ chối %3 trên %2 cài đặt và xác nhận %1; các cài đặt bị từ chối chưa được ghi.", "Chargement inachevé : l'appareil a refusé %3 réglages sur %2 et en a confirmé %1 ; les réglages refusés n'ont pas été écrits.", "Yükleme tamamlanmadı: cihaz %2 ayarın %3 tanesini reddetti ve %1 tanesini onayladı; reddedilen ayarlar yazılmadı.", "Laden niet voltooid: het apparaat heeft %3 van %2 instellingen geweigerd en %1 bevestigd; de geweigerde instellingen zijn niet geschreven."];
// an import the device stopped answering: "%1" confirmed of "%2", "%3" sent without an
// answer (it may have been applied), "%4" never sent
var str_EinstellungenImportUnbeantwortet = ["Laden nicht abgeschlossen: die Steuerung hat nur %1 von %2 Einstellungen bestätigt; %3 gesendet, aber nicht bestätigt (vielleicht übernommen); %4 nicht geschrieben. Bitte die Verbindung prüfen und erneut laden.", "Loading not completed: the device confirmed only %1 of %2 settings; %3 sent, but not confirmed (may have been applied); %4 not written. Please check the connection and load again.", "Chưa nạp xong: thiết bị chỉ xác nhận %1 trên %2 cài đặt; %3 đã gửi nhưng chưa được xác nhận (có thể đã được áp dụng); %4 chưa được ghi. Vui lòng kiểm tra kết nối và nạp lại.", "Chargement inachevé : l'appareil n'a confirmé que %1 réglages sur %2 ; %3 envoyé(s), mais non confirmé(s) (peut-être appliqué(s)) ; %4 non écrit(s). Veuillez vérifier la connexion et recharger.", "Yükleme tamamlanmadı: cihaz %2 ayarın yalnızca %1 tanesini onayladı; %3 ayar gönderildi ancak onaylanmadı (uygulanmış olabilir); %4 ayar yazılmadı. Lütfen bağlantıyı kontrol edip tekrar yükleyin.", "Laden niet voltooid: het apparaat heeft slechts %1 van %2 instellingen bevestigd; %3 verzonden, maar niet bevestigd (mogelijk toegepast); %4 niet geschreven. Controleer de verbinding en laad opnieuw."];
// an import the user ended: "%1" sent and confirmed of "%2", "%3" never sent
var str_EinstellungenImportAbgebrochen = ["Laden abgebrochen: %1 von %2 Einstellungen wurden gesendet und von der Steuerung bestätigt; %3 wurden nicht gesendet. Die Steuerung hat nur einen Teil der Einstellungen der Datei übernommen.", "Loading stopped: %1 of %2 settings were sent and confirmed by the device; %3 were not sent. The device took only part of the file's settings.", "Đã dừng nạp: %1 trên %2 cài đặt đã được gửi và được thiết bị xác nhận; %3 cài đặt chưa được gửi. Thiết bị chỉ nhận một phần cài đặt của tệp.", "Chargement interrompu : %1 réglages sur %2 ont été envoyés et confirmés par l'appareil ; %3 n'ont pas été envoyés. L'appareil n'a reçu qu'une partie des réglages du fichier.", "Yükleme durduruldu: %2 ayarın %1 tanesi gönderildi ve cihaz tarafından onaylandı; %3 ayar gönderilmedi. Cihaz dosyadaki ayarların yalnızca bir kısmını aldı.", "Laden gestopt: %1 van %2 instellingen zijn verzonden en door het apparaat bevestigd; %3 zijn niet verzonden. Het apparaat heeft slechts een deel van de instellingen uit het bestand overgenomen."];
// "%1" is the number of devices the pause was sent to
var str_FeederPauseGesendet = ["Futterpause an %1 Steuerung(en) gesendet.", "Feeder pause sent to %1 device(s).", "Đã gửi lệnh tạm dừng cho ăn đến %1 thiết bị.", "Pause des distributeurs envoyée à %1 appareil(s).", "Yemleme duraklatması %1 cihaza gönderildi.", "Voerpauze verzonden naar %1 apparaat/apparaten."];
var str_FeederPauseKeinGeraet = ["Keine eingeschaltete Steuerung hat einen Futterautomaten: es wurde keine Pause gesendet.", "No enabled device has a feeder: no pause was sent.", "Không có thiết bị đang bật nào có máy cho ăn: không gửi lệnh tạm dừng.", "Aucun appareil activé n'a de distributeur : aucune pause n'a été envoyée.", "Etkin hiçbir cihazda yemleme makinesi yok: duraklatma gönderilmedi.", "Geen ingeschakeld apparaat heeft een voerautomaat: er is geen pauze verzonden."];
// ---- shell: how the devices answered the pause of all feeders ("%1" the device names, comma-separated) ----
var str_FeederPauseKeineBestaetigung = ["Keine Steuerung hat die Futterpause bestätigt.", "No device confirmed the feeder pause.", "Không có thiết bị nào xác nhận lệnh tạm dừng cho ăn.", "Aucun appareil n'a confirmé la pause des distributeurs.", "Hiçbir cihaz yemleme duraklatmasını onaylamadı.", "Geen apparaat heeft de voerpauze bevestigd."];
var str_FeederPauseAbgelehntVon = ["Abgelehnt von: %1", "Refused by: %1", "Bị từ chối bởi: %1", "Refusée par : %1", "Reddeden: %1", "Geweigerd door: %1"];
var str_FeederPauseKeineAntwortVon = ["Keine Antwort von: %1. Bitte an der Steuerung prüfen, ob die Pause dort gilt.", "No answer from: %1. Please check on the device whether the pause applies there.", "Không có phản hồi từ: %1. Vui lòng kiểm tra trên thiết bị xem lệnh tạm dừng có được áp dụng không.", "Pas de réponse de : %1. Veuillez vérifier sur l'appareil si la pause s'y applique.", "Yanıt vermeyen: %1. Lütfen duraklatmanın orada geçerli olup olmadığını cihazda kontrol edin.", "Geen antwoord van: %1. Controleer op het apparaat of de pauze daar geldt."];
var str_FeederPauseNichtGesendetAn = ["Nicht gesendet an: %1", "Not sent to: %1", "Chưa gửi đến: %1", "Non envoyée à : %1", "Gönderilmeyen: %1", "Niet verzonden naar: %1"];
var str_FeederPausePausiert = ["Pausiert: %1", "Paused: %1", "Đã tạm dừng: %1", "En pause : %1", "Duraklatıldı: %1", "Gepauzeerd: %1"];
var str_FeederPauseAbgelehnt = ["Abgelehnt: %1", "Refused: %1", "Bị từ chối: %1", "Refusée : %1", "Reddedildi: %1", "Geweigerd: %1"];
var str_FeederPauseUnbestaetigt = ["Gesendet, aber nicht bestätigt: %1", "Sent but not confirmed: %1", "Đã gửi nhưng chưa được xác nhận: %1", "Envoyée mais non confirmée : %1", "Gönderildi ancak onaylanmadı: %1", "Verzonden maar niet bevestigd: %1"];
var str_FeederPauseNichtGesendet = ["Nicht gesendet: %1", "Not sent: %1", "Chưa gửi: %1", "Non envoyée : %1", "Gönderilmedi: %1", "Niet verzonden: %1"];

// ---- shell: a list or settings file name with invisible characters (the device form's reason) ----
var str_NameUnsichtbareZeichen = ["Der Name enthält unzulässige Zeichen (Steuerzeichen oder unsichtbare Zeichen).", "The name contains characters that are not allowed (control or invisible characters).", "Tên chứa ký tự không được phép (ký tự điều khiển hoặc ký tự ẩn).", "Le nom contient des caractères non autorisés (caractères de contrôle ou invisibles).", "Ad izin verilmeyen karakterler içeriyor (kontrol veya görünmez karakterler).", "De naam bevat niet-toegestane tekens (stuurtekens of onzichtbare tekens)."];

// ---- filter line: a filter that refuses its saved PIN ----
// the overview row's word for it
var str_QuellmoorFilterPinFalsch = ["PIN falsch", "wrong PIN", "sai mã PIN", "code PIN erroné", "PIN yanlış", "onjuiste pincode"];
// the add form with the name of a saved filter ("%1" is the name)
var str_QuellmoorVerbindungErsetzen = ["„%1“ ist schon gespeichert.\nAdresse, Port und PIN dieses Filters ersetzen?", "“%1” is already saved.\nReplace this filter's address, port and PIN?", "“%1” đã được lưu.\nThay địa chỉ, cổng và mã PIN của bộ lọc này?", "« %1 » est déjà enregistré.\nRemplacer l'adresse, le port et le code PIN de ce filtre ?", "“%1” zaten kayıtlı.\nBu filtrenin adresi, portu ve PIN'i değiştirilsin mi?", "“%1” is al opgeslagen.\nAdres, poort en pincode van deze filter vervangen?"];

// ---- app information: a link that no web browser could open (the address follows) ----
var str_LinkNichtGeoeffnet = ["Es konnte kein Webbrowser geöffnet werden. Die Seite ist unter dieser Adresse zu finden:", "No web browser could be opened. The page is at this address:", "Không thể mở trình duyệt web. Trang này có tại địa chỉ:", "Aucun navigateur web n'a pu être ouvert. La page se trouve à cette adresse :", "Hiçbir web tarayıcısı açılamadı. Sayfa şu adreste bulunabilir:", "Er kon geen webbrowser worden geopend. De pagina staat op dit adres:"];

// ---- a command written to the device whose answer never came (it may have been carried out) ----
var str_BefehlUnbestaetigt = ["Gesendet, aber nicht bestätigt: die Steuerung antwortet nicht. Der Befehl wurde vielleicht ausgeführt – bitte den Zustand prüfen, bevor Sie ihn wiederholen.", "Sent, but not confirmed: the device does not answer. The command may have been carried out – please check the state before repeating it.", "Đã gửi nhưng chưa được xác nhận: thiết bị không phản hồi. Lệnh có thể đã được thực hiện – vui lòng kiểm tra trạng thái trước khi lặp lại.", "Envoyé, mais non confirmé : l'appareil ne répond pas. La commande a peut-être été exécutée – veuillez vérifier l'état avant de la répéter.", "Gönderildi, ancak onaylanmadı: cihaz yanıt vermiyor. Komut uygulanmış olabilir – tekrarlamadan önce lütfen durumu kontrol edin.", "Verzonden, maar niet bevestigd: het apparaat antwoordt niet. De opdracht is mogelijk uitgevoerd – controleer de toestand voordat u hem herhaalt."];

// ---- filter line: the add form with the name of a saved device that has not said what it is ("%1" is the name) ----
var str_QuellmoorGeraetErsetzenUnbekannt = ["„%1“ ist schon gespeichert, hat aber noch nicht gemeldet, was für ein Gerät es ist – vielleicht ist es kein Filter.\nAdresse, Port und PIN dieses Geräts ersetzen?", "“%1” is already saved, but has not said yet what kind of device it is – it may not be a filter.\nReplace this device's address, port and PIN?", "“%1” đã được lưu nhưng chưa cho biết đây là loại thiết bị nào – có thể không phải là bộ lọc.\nThay địa chỉ, cổng và mã PIN của thiết bị này?", "« %1 » est déjà enregistré, mais n'a pas encore indiqué de quel appareil il s'agit – ce n'est peut-être pas un filtre.\nRemplacer l'adresse, le port et le code PIN de cet appareil ?", "“%1” zaten kayıtlı, ancak henüz ne tür bir cihaz olduğunu bildirmedi – bir filtre olmayabilir.\nBu cihazın adresi, portu ve PIN'i değiştirilsin mi?", "“%1” is al opgeslagen, maar heeft nog niet gemeld wat voor apparaat het is – het is mogelijk geen filter.\nAdres, poort en pincode van dit apparaat vervangen?"];

// ---- filter line: the overview row's words for a filter this run has not asked yet and for a device that turned out to be no filter ----
var str_QuellmoorFilterNochNichtAbgefragt = ["noch nicht abgefragt", "not asked yet", "chưa được hỏi", "pas encore interrogé", "henüz sorgulanmadı", "nog niet opgevraagd"];
var str_QuellmoorFilterKeinFilter = ["kein Filter", "not a filter", "không phải bộ lọc", "pas un filtre", "filtre değil", "geen filter"];

// ---- a command dropped from the queue by the user's own step (another device or screen opened, refresh, a list loaded, the device removed), not by the device ----
var str_BefehlVerworfenSchritt = ["Nicht gesendet: durch Ihren letzten Schritt verworfen, bevor er an der Reihe war.", "Not sent: dropped by your last step before its turn came.", "Chưa gửi: đã bị hủy bởi thao tác vừa rồi của bạn trước khi đến lượt.", "Non envoyé : abandonné par votre dernière action avant son tour.", "Gönderilmedi: sırası gelmeden son adımınızla iptal edildi.", "Niet verzonden: door uw laatste stap vervallen voordat hij aan de beurt was."];

// ---- device window: a row whose entry the device no longer reports (it keeps its place until the window is shown again) ----
var str_NichtMehrGemeldet = ["nicht mehr gemeldet", "no longer reported", "không còn được báo", "plus signalé", "artık bildirilmiyor", "niet meer gemeld"];
