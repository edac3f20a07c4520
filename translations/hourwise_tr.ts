<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Calculator</name>
    <message>
        <source>Calculator</source>
        <translation>Hesap Makinesi</translation>
    </message>
</context>
<context>
    <name>CalculatorDialog</name>
    <message>
        <source>MC</source>
        <translation>MC</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translation>Belleği temizle</translation>
    </message>
    <message>
        <source>Clear the memory (Ctrl+L)</source>
        <translation>Belleği temizle (Ctrl+L)</translation>
    </message>
    <message>
        <source>MR</source>
        <translation>MR</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Bellekten çağır</translation>
    </message>
    <message>
        <source>Show the number in the memory (Ctrl+R)</source>
        <translation>Bellekteki sayıyı göster (Ctrl+R)</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Memory store</source>
        <translation>Belleğe kaydet</translation>
    </message>
    <message>
        <source>Store the number shown in the memory (Ctrl+M)</source>
        <translation>Gösterilen sayıyı belleğe kaydet (Ctrl+M)</translation>
    </message>
    <message>
        <source>M+</source>
        <translation>M+</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>Belleğe ekle</translation>
    </message>
    <message>
        <source>Add the number shown to the memory (Ctrl+P)</source>
        <translation>Gösterilen sayıyı belleğe ekle (Ctrl+P)</translation>
    </message>
    <message>
        <source>±</source>
        <translation>±</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>İşareti değiştir</translation>
    </message>
    <message>
        <source>Change the sign (F9)</source>
        <translation>İşareti değiştir (F9)</translation>
    </message>
    <message>
        <source>÷</source>
        <translation>÷</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Böl</translation>
    </message>
    <message>
        <source>Divide (/)</source>
        <translation>Böl (/)</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Çarp</translation>
    </message>
    <message>
        <source>Multiply (*)</source>
        <translation>Çarp (*)</translation>
    </message>
    <message>
        <source>−</source>
        <translation>−</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Çıkar</translation>
    </message>
    <message>
        <source>Subtract (-)</source>
        <translation>Çıkar (-)</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Topla</translation>
    </message>
    <message>
        <source>Add (+)</source>
        <translation>Topla (+)</translation>
    </message>
    <message>
        <source>√</source>
        <translation>√</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Karekök</translation>
    </message>
    <message>
        <source>Square root (@)</source>
        <translation>Karekök (@)</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Yüzde</translation>
    </message>
    <message>
        <source>Percent: after + or − that percentage of the first number (%)</source>
        <translation>Yüzde: + veya − işaretinden sonra ilk sayının o yüzdesi (%)</translation>
    </message>
    <message>
        <source>1/x</source>
        <translation>1/x</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Çarpmaya göre ters</translation>
    </message>
    <message>
        <source>Reciprocal (R)</source>
        <translation>Çarpmaya göre ters (R)</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Eşittir</translation>
    </message>
    <message>
        <source>Equals (Enter or =)</source>
        <translation>Eşittir (Enter veya =)</translation>
    </message>
    <message>
        <source>←</source>
        <translation>←</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Geri silme</translation>
    </message>
    <message>
        <source>Delete the last digit typed (Backspace)</source>
        <translation>Son yazılan rakamı sil (Backspace)</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Girişi temizle</translation>
    </message>
    <message>
        <source>Clear the number shown (Delete)</source>
        <translation>Gösterilen sayıyı temizle (Delete)</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tümünü temizle</translation>
    </message>
    <message>
        <source>Clear the calculation (Esc)</source>
        <translation>Hesaplamayı temizle (Esc)</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Hesap Makinesi</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Memory in use</source>
        <translation>Bellek kullanımda</translation>
    </message>
    <message>
        <source>The memory holds a number</source>
        <translation>Bellekte bir sayı var</translation>
    </message>
    <message>
        <source>Digit %1</source>
        <translation>Rakam %1</translation>
    </message>
    <message>
        <source>Digit %1 (%1)</source>
        <translation>Rakam %1 (%1)</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Ondalık ayırıcı</translation>
    </message>
    <message>
        <source>Decimal separator (%1 or .)</source>
        <translation>Ondalık ayırıcı (%1 veya .)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Close the calculator and keep the number shown</source>
        <translation>Hesap makinesini kapat ve gösterilen sayıyı koru</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Close the calculator</source>
        <translation>Hesap makinesini kapat</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopyala</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Yapıştır</translation>
    </message>
    <message>
        <source>Memory empty</source>
        <translation>Bellek boş</translation>
    </message>
</context>
<context>
    <name>CalculatorEngine</name>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
</context>
<context>
    <name>CurrencyEdit</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopyala</translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <source>(none)</source>
        <translation>(yok)</translation>
    </message>
</context>
<context>
    <name>EarningsChain</name>
    <message>
        <source>Floating point overflow</source>
        <translation>Kayan nokta taşması</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Geçersiz kayan nokta işlemi</translation>
    </message>
</context>
<context>
    <name>GuardedHandler</name>
    <message>
        <source>Unknown error</source>
        <translation>Bilinmeyen hata</translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Today: %1</source>
        <translation>Bugün: %1</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Önceki ay</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Sonraki ay</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Outside this month</source>
        <translation>Bu ayın dışında</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Hafta %1</translation>
    </message>
</context>
<context>
    <name>NoDisplayNotice</name>
    <message>
        <source>DISPLAY and WAYLAND_DISPLAY are not set</source>
        <translation>DISPLAY ve WAYLAND_DISPLAY ayarlanmamış</translation>
    </message>
    <message>
        <source>DISPLAY=%1 does not answer</source>
        <translation>DISPLAY=%1 yanıt vermiyor</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY=%1 does not answer</source>
        <translation>WAYLAND_DISPLAY=%1 yanıt vermiyor</translation>
    </message>
    <message>
        <source>DISPLAY=%1 and WAYLAND_DISPLAY=%2 do not answer</source>
        <translation>DISPLAY=%1 ve WAYLAND_DISPLAY=%2 yanıt vermiyor</translation>
    </message>
    <message>
        <source>%1: cannot open a display: no X11 or Wayland desktop is reachable (%2)</source>
        <extracomment>%1 is the program&apos;s command name, %2 the cause.</extracomment>
        <translation>%1: ekran açılamıyor: erişilebilen bir X11 veya Wayland masaüstü yok (%2)</translation>
    </message>
</context>
<context>
    <name>SpokenResults</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>Hourwise Hakkında</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Hourwise developers</source>
        <translation>Telif hakkı © 2026 Hourwise geliştiricileri</translation>
    </message>
    <message>
        <source>Contact info:</source>
        <translation>İletişim:</translation>
    </message>
    <message>
        <source>Website: </source>
        <translation>Web sitesi: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Hourwise icon: a pile of gold coins</source>
        <translation>Hourwise simgesi: bir yığın altın para</translation>
    </message>
</context>
<context>
    <name>TfrmCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>Takvim</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Git</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Bugün</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Go to date:</source>
        <translation>Tarihe git:</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Start time of working hours cannot be the same or above its end time.</source>
        <translation>İşin başlangıç saati bitiş saatinden önce olmalıdır.</translation>
    </message>
    <message>
        <source>End time of work hours cannot be the same or below its start time.</source>
        <translation>İşin bitiş saati başlangıç saatinden sonra olmalıdır.</translation>
    </message>
    <message>
        <source>Start time of overtime cannot be earlier than the end time of work hours.</source>
        <translation>Fazla mesai, iş bitiş saatinden önce başlayamaz.</translation>
    </message>
    <message>
        <source>Start time of overtime cannot be the same or above its end time.</source>
        <translation>Fazla mesainin başlangıç saati bitiş saatinden önce olmalıdır.</translation>
    </message>
    <message>
        <source>End time of overtime cannot be the same or below its start time.</source>
        <translation>Fazla mesainin bitiş saati başlangıç saatinden sonra olmalıdır.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Kayan nokta taşması</translation>
    </message>
    <message>
        <source> Work Hours </source>
        <translation> Çalışma Saatleri </translation>
    </message>
    <message>
        <source> Rates </source>
        <translation> Ücretler </translation>
    </message>
    <message>
        <source> Salary Calculation </source>
        <translation> Ücret Hesaplama </translation>
    </message>
    <message>
        <source>Work hours:</source>
        <translation>Çalışma saati:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>–</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>saat</translation>
    </message>
    <message>
        <source>Salary rate:</source>
        <translation>Ücret:</translation>
    </message>
    <message>
        <source>Overtime rate:</source>
        <translation>Fazla mesai:</translation>
    </message>
    <message>
        <source>per hour</source>
        <translation>saat başı</translation>
    </message>
    <message>
        <source>Salary calculation for 1 day:</source>
        <translation>1 günlük ücret hesabı:</translation>
    </message>
    <message>
        <source>Gross income:</source>
        <translation>Brüt ücret:</translation>
    </message>
    <message>
        <source>Tax rate:</source>
        <translation>Vergi oranı:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Tax deduction:</source>
        <translation>Vergi kesintisi:</translation>
    </message>
    <message>
        <source>Net income:</source>
        <translation>Net ücret:</translation>
    </message>
    <message>
        <source>Salary calculation for</source>
        <translation>Toplam</translation>
    </message>
    <message>
        <source>working days:</source>
        <translation>iş günlük ücret hesabı:</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
    <message>
        <source>Overtime:</source>
        <translation>Fazla mesai:</translation>
    </message>
    <message>
        <source>&amp;Reset All</source>
        <translation>Tümünü &amp;sıfırla</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Hesap Makinesi</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Takvim</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Hakkında</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>Start of work</source>
        <translation>İşin başlangıcı</translation>
    </message>
    <message>
        <source>End of work</source>
        <translation>İşin bitişi</translation>
    </message>
    <message>
        <source>Work hours</source>
        <translation>Çalışma saati sayısı</translation>
    </message>
    <message>
        <source>Overtime</source>
        <translation>Fazla mesai</translation>
    </message>
    <message>
        <source>Start of overtime</source>
        <translation>Fazla mesainin başlangıcı</translation>
    </message>
    <message>
        <source>End of overtime</source>
        <translation>Fazla mesainin bitişi</translation>
    </message>
    <message>
        <source>Overtime hours</source>
        <translation>Fazla mesai saati sayısı</translation>
    </message>
    <message>
        <source>Salary rate per hour</source>
        <translation>Saatlik ücret</translation>
    </message>
    <message>
        <source>Overtime rate per hour</source>
        <translation>Saatlik fazla mesai ücreti</translation>
    </message>
    <message>
        <source>Tax rate, one day</source>
        <translation>Vergi oranı, bir gün</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>İş günü sayısı</translation>
    </message>
    <message>
        <source>Tax rate, working days</source>
        <translation>Vergi oranı, iş günleri</translation>
    </message>
    <message>
        <source>Gross income, one day</source>
        <translation>Brüt ücret, bir gün</translation>
    </message>
    <message>
        <source>Tax deduction, one day</source>
        <translation>Vergi kesintisi, bir gün</translation>
    </message>
    <message>
        <source>Net income, one day</source>
        <translation>Net ücret, bir gün</translation>
    </message>
    <message>
        <source>Gross income, working days</source>
        <translation>Brüt ücret, iş günleri</translation>
    </message>
    <message>
        <source>Tax deduction, working days</source>
        <translation>Vergi kesintisi, iş günleri</translation>
    </message>
    <message>
        <source>Net income, working days</source>
        <translation>Net ücret, iş günleri</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Tümünü sıfırla</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Works out the pay for a day and for a number of working days.</source>
        <translation>Bir günün ve birkaç iş gününün ücretini hesaplar.</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
</context>
</TS>
