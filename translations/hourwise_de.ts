<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Calculator</name>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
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
        <translation>Speicher löschen</translation>
    </message>
    <message>
        <source>Clear the memory (Ctrl+L)</source>
        <translation>Speicher löschen (Strg+L)</translation>
    </message>
    <message>
        <source>MR</source>
        <translation>MR</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Speicher abrufen</translation>
    </message>
    <message>
        <source>Show the number in the memory (Ctrl+R)</source>
        <translation>Zahl aus dem Speicher anzeigen (Strg+R)</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Memory store</source>
        <translation>Im Speicher ablegen</translation>
    </message>
    <message>
        <source>Store the number shown in the memory (Ctrl+M)</source>
        <translation>Angezeigte Zahl im Speicher ablegen (Strg+M)</translation>
    </message>
    <message>
        <source>M+</source>
        <translation>M+</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>Zum Speicher addieren</translation>
    </message>
    <message>
        <source>Add the number shown to the memory (Ctrl+P)</source>
        <translation>Angezeigte Zahl zum Speicher addieren (Strg+P)</translation>
    </message>
    <message>
        <source>±</source>
        <translation>±</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Vorzeichen wechseln</translation>
    </message>
    <message>
        <source>Change the sign (F9)</source>
        <translation>Vorzeichen wechseln (F9)</translation>
    </message>
    <message>
        <source>÷</source>
        <translation>÷</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividieren</translation>
    </message>
    <message>
        <source>Divide (/)</source>
        <translation>Dividieren (/)</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplizieren</translation>
    </message>
    <message>
        <source>Multiply (*)</source>
        <translation>Multiplizieren (*)</translation>
    </message>
    <message>
        <source>−</source>
        <translation>−</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Subtrahieren</translation>
    </message>
    <message>
        <source>Subtract (-)</source>
        <translation>Subtrahieren (-)</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <source>Add (+)</source>
        <translation>Addieren (+)</translation>
    </message>
    <message>
        <source>√</source>
        <translation>√</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Quadratwurzel</translation>
    </message>
    <message>
        <source>Square root (@)</source>
        <translation>Quadratwurzel (@)</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Percent: after + or − that percentage of the first number (%)</source>
        <translation>Prozent: nach + oder − der entsprechende Anteil der ersten Zahl (%)</translation>
    </message>
    <message>
        <source>1/x</source>
        <translation>1/x</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Kehrwert</translation>
    </message>
    <message>
        <source>Reciprocal (R)</source>
        <translation>Kehrwert (R)</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Gleich</translation>
    </message>
    <message>
        <source>Equals (Enter or =)</source>
        <translation>Gleich (Eingabetaste oder =)</translation>
    </message>
    <message>
        <source>←</source>
        <translation>←</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Delete the last digit typed (Backspace)</source>
        <translation>Zuletzt eingegebene Ziffer löschen (Rücktaste)</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Eingabe löschen</translation>
    </message>
    <message>
        <source>Clear the number shown (Delete)</source>
        <translation>Angezeigte Zahl löschen (Entf)</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Clear the calculation (Esc)</source>
        <translation>Rechnung löschen (Esc)</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Memory in use</source>
        <translation>Speicher belegt</translation>
    </message>
    <message>
        <source>The memory holds a number</source>
        <translation>Im Speicher steht eine Zahl</translation>
    </message>
    <message>
        <source>Digit %1</source>
        <translation>Ziffer %1</translation>
    </message>
    <message>
        <source>Digit %1 (%1)</source>
        <translation>Ziffer %1 (%1)</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>Decimal separator (%1 or .)</source>
        <translation>Dezimaltrennzeichen (%1 oder .)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the calculator and keep the number shown</source>
        <translation>Rechner schließen und angezeigte Zahl übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close the calculator</source>
        <translation>Rechner schließen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>Memory empty</source>
        <translation>Speicher leer</translation>
    </message>
</context>
<context>
    <name>CalculatorEngine</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>CurrencyEdit</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <source>(none)</source>
        <translation>(keins)</translation>
    </message>
</context>
<context>
    <name>EarningsChain</name>
    <message>
        <source>Floating point overflow</source>
        <translation>Gleitkommaüberlauf</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ungültige Gleitkommaoperation</translation>
    </message>
</context>
<context>
    <name>GuardedHandler</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Today: %1</source>
        <translation>Heute: %1</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Outside this month</source>
        <translation>Außerhalb dieses Monats</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Woche %1</translation>
    </message>
</context>
<context>
    <name>NoDisplayNotice</name>
    <message>
        <source>DISPLAY and WAYLAND_DISPLAY are not set</source>
        <translation>DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt</translation>
    </message>
    <message>
        <source>DISPLAY=%1 does not answer</source>
        <translation>DISPLAY=%1 antwortet nicht</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY=%1 does not answer</source>
        <translation>WAYLAND_DISPLAY=%1 antwortet nicht</translation>
    </message>
    <message>
        <source>DISPLAY=%1 and WAYLAND_DISPLAY=%2 do not answer</source>
        <translation>DISPLAY=%1 und WAYLAND_DISPLAY=%2 antworten nicht</translation>
    </message>
    <message>
        <source>%1: cannot open a display: no X11 or Wayland desktop is reachable (%2)</source>
        <extracomment>%1 is the program&apos;s command name, %2 the cause.</extracomment>
        <translation>%1: Anzeige kann nicht geöffnet werden: keine X11- oder Wayland-Arbeitsumgebung erreichbar (%2)</translation>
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
        <translation>Über Hourwise</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Hourwise developers</source>
        <translation>Copyright © 2026 Die Hourwise-Entwickler</translation>
    </message>
    <message>
        <source>Contact info:</source>
        <translation>Kontakt:</translation>
    </message>
    <message>
        <source>Website: </source>
        <translation>Website: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hourwise icon: a pile of gold coins</source>
        <translation>Hourwise-Symbol: ein Stapel Goldmünzen</translation>
    </message>
</context>
<context>
    <name>TfrmCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Los</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Heute</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Go to date:</source>
        <translation>Gehe zu:</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Start time of working hours cannot be the same or above its end time.</source>
        <translation>Der Beginn der Arbeitszeit muss vor ihrem Ende liegen.</translation>
    </message>
    <message>
        <source>End time of work hours cannot be the same or below its start time.</source>
        <translation>Das Ende der Arbeitszeit muss nach ihrem Beginn liegen.</translation>
    </message>
    <message>
        <source>Start time of overtime cannot be earlier than the end time of work hours.</source>
        <translation>Die Überstunden können nicht vor dem Ende der Arbeitszeit beginnen.</translation>
    </message>
    <message>
        <source>Start time of overtime cannot be the same or above its end time.</source>
        <translation>Der Beginn der Überstunden muss vor ihrem Ende liegen.</translation>
    </message>
    <message>
        <source>End time of overtime cannot be the same or below its start time.</source>
        <translation>Das Ende der Überstunden muss nach ihrem Beginn liegen.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Gleitkommaüberlauf</translation>
    </message>
    <message>
        <source> Work Hours </source>
        <translation> Arbeitszeit </translation>
    </message>
    <message>
        <source> Rates </source>
        <translation> Stundensätze </translation>
    </message>
    <message>
        <source> Salary Calculation </source>
        <translation> Lohnberechnung </translation>
    </message>
    <message>
        <source>Work hours:</source>
        <translation>Arbeitszeit:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Salary rate:</source>
        <translation>Lohnsatz:</translation>
    </message>
    <message>
        <source>Overtime rate:</source>
        <translation>Mehrarbeit:</translation>
    </message>
    <message>
        <source>per hour</source>
        <translation>pro Stunde</translation>
    </message>
    <message>
        <source>Salary calculation for 1 day:</source>
        <translation>Lohnberechnung für 1 Tag:</translation>
    </message>
    <message>
        <source>Gross income:</source>
        <translation>Bruttolohn:</translation>
    </message>
    <message>
        <source>Tax rate:</source>
        <translation>Steuersatz:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Tax deduction:</source>
        <translation>Steuerabzug:</translation>
    </message>
    <message>
        <source>Net income:</source>
        <translation>Nettolohn:</translation>
    </message>
    <message>
        <source>Salary calculation for</source>
        <translation>Lohnberechnung für</translation>
    </message>
    <message>
        <source>working days:</source>
        <translation>Arbeitstage:</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
    <message>
        <source>Overtime:</source>
        <translation>Mehrarbeit:</translation>
    </message>
    <message>
        <source>&amp;Reset All</source>
        <translation>Alles &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Start of work</source>
        <translation>Arbeitsbeginn</translation>
    </message>
    <message>
        <source>End of work</source>
        <translation>Arbeitsende</translation>
    </message>
    <message>
        <source>Work hours</source>
        <translation>Arbeitsstunden</translation>
    </message>
    <message>
        <source>Overtime</source>
        <translation>Überstunden</translation>
    </message>
    <message>
        <source>Start of overtime</source>
        <translation>Beginn der Überstunden</translation>
    </message>
    <message>
        <source>End of overtime</source>
        <translation>Ende der Überstunden</translation>
    </message>
    <message>
        <source>Overtime hours</source>
        <translation>Anzahl der Überstunden</translation>
    </message>
    <message>
        <source>Salary rate per hour</source>
        <translation>Lohnsatz pro Stunde</translation>
    </message>
    <message>
        <source>Overtime rate per hour</source>
        <translation>Lohnsatz pro Überstunde</translation>
    </message>
    <message>
        <source>Tax rate, one day</source>
        <translation>Steuersatz für einen Tag</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>Arbeitstage</translation>
    </message>
    <message>
        <source>Tax rate, working days</source>
        <translation>Steuersatz für die Arbeitstage</translation>
    </message>
    <message>
        <source>Gross income, one day</source>
        <translation>Bruttolohn für einen Tag</translation>
    </message>
    <message>
        <source>Tax deduction, one day</source>
        <translation>Steuerabzug für einen Tag</translation>
    </message>
    <message>
        <source>Net income, one day</source>
        <translation>Nettolohn für einen Tag</translation>
    </message>
    <message>
        <source>Gross income, working days</source>
        <translation>Bruttolohn für die Arbeitstage</translation>
    </message>
    <message>
        <source>Tax deduction, working days</source>
        <translation>Steuerabzug für die Arbeitstage</translation>
    </message>
    <message>
        <source>Net income, working days</source>
        <translation>Nettolohn für die Arbeitstage</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Alles zurücksetzen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Works out the pay for a day and for a number of working days.</source>
        <translation>Berechnet den Lohn für einen Tag und für mehrere Arbeitstage.</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
</context>
</TS>
