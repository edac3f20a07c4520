<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Calculator</name>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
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
        <translation>Wyczyść pamięć</translation>
    </message>
    <message>
        <source>Clear the memory (Ctrl+L)</source>
        <translation>Wyczyść pamięć (Ctrl+L)</translation>
    </message>
    <message>
        <source>MR</source>
        <translation>MR</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Przywołaj z pamięci</translation>
    </message>
    <message>
        <source>Show the number in the memory (Ctrl+R)</source>
        <translation>Pokaż liczbę z pamięci (Ctrl+R)</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Memory store</source>
        <translation>Zapisz w pamięci</translation>
    </message>
    <message>
        <source>Store the number shown in the memory (Ctrl+M)</source>
        <translation>Zapisz wyświetlaną liczbę w pamięci (Ctrl+M)</translation>
    </message>
    <message>
        <source>M+</source>
        <translation>M+</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>Dodaj do pamięci</translation>
    </message>
    <message>
        <source>Add the number shown to the memory (Ctrl+P)</source>
        <translation>Dodaj wyświetlaną liczbę do pamięci (Ctrl+P)</translation>
    </message>
    <message>
        <source>±</source>
        <translation>±</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Zmień znak</translation>
    </message>
    <message>
        <source>Change the sign (F9)</source>
        <translation>Zmień znak (F9)</translation>
    </message>
    <message>
        <source>÷</source>
        <translation>÷</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dziel</translation>
    </message>
    <message>
        <source>Divide (/)</source>
        <translation>Dziel (/)</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Mnóż</translation>
    </message>
    <message>
        <source>Multiply (*)</source>
        <translation>Mnóż (*)</translation>
    </message>
    <message>
        <source>−</source>
        <translation>−</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Odejmij</translation>
    </message>
    <message>
        <source>Subtract (-)</source>
        <translation>Odejmij (-)</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Add (+)</source>
        <translation>Dodaj (+)</translation>
    </message>
    <message>
        <source>√</source>
        <translation>√</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Pierwiastek kwadratowy</translation>
    </message>
    <message>
        <source>Square root (@)</source>
        <translation>Pierwiastek kwadratowy (@)</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Percent: after + or − that percentage of the first number (%)</source>
        <translation>Procent: po + lub − taki procent pierwszej liczby (%)</translation>
    </message>
    <message>
        <source>1/x</source>
        <translation>1/x</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Odwrotność</translation>
    </message>
    <message>
        <source>Reciprocal (R)</source>
        <translation>Odwrotność (R)</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Równa się</translation>
    </message>
    <message>
        <source>Equals (Enter or =)</source>
        <translation>Równa się (Enter lub =)</translation>
    </message>
    <message>
        <source>←</source>
        <translation>←</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Delete the last digit typed (Backspace)</source>
        <translation>Usuń ostatnią wpisaną cyfrę (Backspace)</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Wyczyść wpis</translation>
    </message>
    <message>
        <source>Clear the number shown (Delete)</source>
        <translation>Wyczyść wyświetlaną liczbę (Delete)</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message>
        <source>Clear the calculation (Esc)</source>
        <translation>Wyczyść obliczenie (Esc)</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Wyświetlacz</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Memory in use</source>
        <translation>Pamięć w użyciu</translation>
    </message>
    <message>
        <source>The memory holds a number</source>
        <translation>W pamięci jest liczba</translation>
    </message>
    <message>
        <source>Digit %1</source>
        <translation>Cyfra %1</translation>
    </message>
    <message>
        <source>Digit %1 (%1)</source>
        <translation>Cyfra %1 (%1)</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Separator dziesiętny</translation>
    </message>
    <message>
        <source>Decimal separator (%1 or .)</source>
        <translation>Separator dziesiętny (%1 lub .)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the calculator and keep the number shown</source>
        <translation>Zamknij kalkulator i zachowaj wyświetlaną liczbę</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Close the calculator</source>
        <translation>Zamknij kalkulator</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>S&amp;kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>Memory empty</source>
        <translation>Pamięć pusta</translation>
    </message>
</context>
<context>
    <name>CalculatorEngine</name>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
</context>
<context>
    <name>CurrencyEdit</name>
    <message>
        <source>&amp;Copy</source>
        <translation>S&amp;kopiuj</translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <source>(none)</source>
        <translation>(brak)</translation>
    </message>
</context>
<context>
    <name>EarningsChain</name>
    <message>
        <source>Floating point overflow</source>
        <translation>Przepełnienie zmiennoprzecinkowe</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Nieprawidłowa operacja zmiennoprzecinkowa</translation>
    </message>
</context>
<context>
    <name>GuardedHandler</name>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Today: %1</source>
        <translation>Dzisiaj: %1</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Poprzedni miesiąc</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Następny miesiąc</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dzisiaj</translation>
    </message>
    <message>
        <source>Outside this month</source>
        <translation>Poza tym miesiącem</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Tydzień %1</translation>
    </message>
</context>
<context>
    <name>NoDisplayNotice</name>
    <message>
        <source>DISPLAY and WAYLAND_DISPLAY are not set</source>
        <translation>zmienne DISPLAY i WAYLAND_DISPLAY nie są ustawione</translation>
    </message>
    <message>
        <source>DISPLAY=%1 does not answer</source>
        <translation>DISPLAY=%1 nie odpowiada</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY=%1 does not answer</source>
        <translation>WAYLAND_DISPLAY=%1 nie odpowiada</translation>
    </message>
    <message>
        <source>DISPLAY=%1 and WAYLAND_DISPLAY=%2 do not answer</source>
        <translation>DISPLAY=%1 i WAYLAND_DISPLAY=%2 nie odpowiadają</translation>
    </message>
    <message>
        <source>%1: cannot open a display: no X11 or Wayland desktop is reachable (%2)</source>
        <extracomment>%1 is the program&apos;s command name, %2 the cause.</extracomment>
        <translation>%1: nie można otworzyć ekranu: brak dostępnego pulpitu X11 ani Wayland (%2)</translation>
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
        <translation>O programie Hourwise</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Hourwise developers</source>
        <translation>Copyright © 2026 Twórcy programu Hourwise</translation>
    </message>
    <message>
        <source>Contact info:</source>
        <translation>Kontakt:</translation>
    </message>
    <message>
        <source>Website: </source>
        <translation>Strona WWW: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hourwise icon: a pile of gold coins</source>
        <translation>Ikona Hourwise: stos złotych monet</translation>
    </message>
</context>
<context>
    <name>TfrmCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>Kalendarz</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Dzisiaj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Go to date:</source>
        <translation>Przejdź do:</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Start time of working hours cannot be the same or above its end time.</source>
        <translation>Godzina rozpoczęcia pracy musi być wcześniejsza niż godzina zakończenia.</translation>
    </message>
    <message>
        <source>End time of work hours cannot be the same or below its start time.</source>
        <translation>Godzina zakończenia pracy musi być późniejsza niż godzina rozpoczęcia.</translation>
    </message>
    <message>
        <source>Start time of overtime cannot be earlier than the end time of work hours.</source>
        <translation>Nadgodziny nie mogą zaczynać się przed końcem czasu pracy.</translation>
    </message>
    <message>
        <source>Start time of overtime cannot be the same or above its end time.</source>
        <translation>Godzina rozpoczęcia nadgodzin musi być wcześniejsza niż godzina zakończenia.</translation>
    </message>
    <message>
        <source>End time of overtime cannot be the same or below its start time.</source>
        <translation>Godzina zakończenia nadgodzin musi być późniejsza niż godzina rozpoczęcia.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Przepełnienie zmiennoprzecinkowe</translation>
    </message>
    <message>
        <source> Work Hours </source>
        <translation> Czas pracy </translation>
    </message>
    <message>
        <source> Rates </source>
        <translation> Stawki </translation>
    </message>
    <message>
        <source> Salary Calculation </source>
        <translation> Obliczanie wynagrodzenia </translation>
    </message>
    <message>
        <source>Work hours:</source>
        <translation>Czas pracy:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>godz.</translation>
    </message>
    <message>
        <source>Salary rate:</source>
        <translation>Stawka:</translation>
    </message>
    <message>
        <source>Overtime rate:</source>
        <translation>Nadgodziny:</translation>
    </message>
    <message>
        <source>per hour</source>
        <translation>za godzinę</translation>
    </message>
    <message>
        <source>Salary calculation for 1 day:</source>
        <translation>Wynagrodzenie za 1 dzień:</translation>
    </message>
    <message>
        <source>Gross income:</source>
        <translation>Kwota brutto:</translation>
    </message>
    <message>
        <source>Tax rate:</source>
        <translation>Podatek:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Tax deduction:</source>
        <translation>Kwota podatku:</translation>
    </message>
    <message>
        <source>Net income:</source>
        <translation>Kwota netto:</translation>
    </message>
    <message>
        <source>Salary calculation for</source>
        <translation>Wynagrodzenie za</translation>
    </message>
    <message>
        <source>working days:</source>
        <translation>dni roboczych:</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
    <message>
        <source>Overtime:</source>
        <translation>Nadgodziny:</translation>
    </message>
    <message>
        <source>&amp;Reset All</source>
        <translation>&amp;Przywróć domyślne</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalendarz</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Start of work</source>
        <translation>Początek pracy</translation>
    </message>
    <message>
        <source>End of work</source>
        <translation>Koniec pracy</translation>
    </message>
    <message>
        <source>Work hours</source>
        <translation>Godziny pracy</translation>
    </message>
    <message>
        <source>Overtime</source>
        <translation>Nadgodziny</translation>
    </message>
    <message>
        <source>Start of overtime</source>
        <translation>Początek nadgodzin</translation>
    </message>
    <message>
        <source>End of overtime</source>
        <translation>Koniec nadgodzin</translation>
    </message>
    <message>
        <source>Overtime hours</source>
        <translation>Liczba nadgodzin</translation>
    </message>
    <message>
        <source>Salary rate per hour</source>
        <translation>Stawka za godzinę</translation>
    </message>
    <message>
        <source>Overtime rate per hour</source>
        <translation>Stawka za nadgodzinę</translation>
    </message>
    <message>
        <source>Tax rate, one day</source>
        <translation>Stawka podatku za jeden dzień</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>Dni robocze</translation>
    </message>
    <message>
        <source>Tax rate, working days</source>
        <translation>Stawka podatku za dni robocze</translation>
    </message>
    <message>
        <source>Gross income, one day</source>
        <translation>Kwota brutto za jeden dzień</translation>
    </message>
    <message>
        <source>Tax deduction, one day</source>
        <translation>Kwota podatku za jeden dzień</translation>
    </message>
    <message>
        <source>Net income, one day</source>
        <translation>Kwota netto za jeden dzień</translation>
    </message>
    <message>
        <source>Gross income, working days</source>
        <translation>Kwota brutto za dni robocze</translation>
    </message>
    <message>
        <source>Tax deduction, working days</source>
        <translation>Kwota podatku za dni robocze</translation>
    </message>
    <message>
        <source>Net income, working days</source>
        <translation>Kwota netto za dni robocze</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Works out the pay for a day and for a number of working days.</source>
        <translation>Oblicza wynagrodzenie za jeden dzień i za kilka dni roboczych.</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
</context>
</TS>
