<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Calculator</name>
    <message>
        <source>Calculator</source>
        <translation>Calculator</translation>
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
        <translation>Geheugen wissen</translation>
    </message>
    <message>
        <source>Clear the memory (Ctrl+L)</source>
        <translation>Het geheugen wissen (Ctrl+L)</translation>
    </message>
    <message>
        <source>MR</source>
        <translation>MR</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Geheugen oproepen</translation>
    </message>
    <message>
        <source>Show the number in the memory (Ctrl+R)</source>
        <translation>Het getal in het geheugen tonen (Ctrl+R)</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Memory store</source>
        <translation>In geheugen opslaan</translation>
    </message>
    <message>
        <source>Store the number shown in the memory (Ctrl+M)</source>
        <translation>Het getoonde getal in het geheugen opslaan (Ctrl+M)</translation>
    </message>
    <message>
        <source>M+</source>
        <translation>M+</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>Bij geheugen optellen</translation>
    </message>
    <message>
        <source>Add the number shown to the memory (Ctrl+P)</source>
        <translation>Het getoonde getal bij het geheugen optellen (Ctrl+P)</translation>
    </message>
    <message>
        <source>±</source>
        <translation>±</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Teken omkeren</translation>
    </message>
    <message>
        <source>Change the sign (F9)</source>
        <translation>Het teken omkeren (F9)</translation>
    </message>
    <message>
        <source>÷</source>
        <translation>÷</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Delen</translation>
    </message>
    <message>
        <source>Divide (/)</source>
        <translation>Delen (/)</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Vermenigvuldigen</translation>
    </message>
    <message>
        <source>Multiply (*)</source>
        <translation>Vermenigvuldigen (*)</translation>
    </message>
    <message>
        <source>−</source>
        <translation>−</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Aftrekken</translation>
    </message>
    <message>
        <source>Subtract (-)</source>
        <translation>Aftrekken (-)</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Optellen</translation>
    </message>
    <message>
        <source>Add (+)</source>
        <translation>Optellen (+)</translation>
    </message>
    <message>
        <source>√</source>
        <translation>√</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Vierkantswortel</translation>
    </message>
    <message>
        <source>Square root (@)</source>
        <translation>Vierkantswortel (@)</translation>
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
        <translation>Procent: na + of −, dat percentage van het eerste getal (%)</translation>
    </message>
    <message>
        <source>1/x</source>
        <translation>1/x</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Omgekeerde</translation>
    </message>
    <message>
        <source>Reciprocal (R)</source>
        <translation>Omgekeerde (R)</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Is gelijk aan</translation>
    </message>
    <message>
        <source>Equals (Enter or =)</source>
        <translation>Is gelijk aan (Enter of =)</translation>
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
        <translation>Het laatst getypte cijfer wissen (Backspace)</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Invoer wissen</translation>
    </message>
    <message>
        <source>Clear the number shown (Delete)</source>
        <translation>Het getoonde getal wissen (Delete)</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Alles wissen</translation>
    </message>
    <message>
        <source>Clear the calculation (Esc)</source>
        <translation>De berekening wissen (Esc)</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Memory in use</source>
        <translation>Geheugen in gebruik</translation>
    </message>
    <message>
        <source>The memory holds a number</source>
        <translation>Het geheugen bevat een getal</translation>
    </message>
    <message>
        <source>Digit %1</source>
        <translation>Cijfer %1</translation>
    </message>
    <message>
        <source>Digit %1 (%1)</source>
        <translation>Cijfer %1 (%1)</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Decimaalteken</translation>
    </message>
    <message>
        <source>Decimal separator (%1 or .)</source>
        <translation>Decimaalteken (%1 of .)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the calculator and keep the number shown</source>
        <translation>De calculator sluiten en het getoonde getal behouden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Close the calculator</source>
        <translation>De calculator sluiten</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>P&amp;lakken</translation>
    </message>
    <message>
        <source>Memory empty</source>
        <translation>Geheugen leeg</translation>
    </message>
</context>
<context>
    <name>CalculatorEngine</name>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
</context>
<context>
    <name>CurrencyEdit</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <source>(none)</source>
        <translation>(geen)</translation>
    </message>
</context>
<context>
    <name>EarningsChain</name>
    <message>
        <source>Floating point overflow</source>
        <translation>Overloop bij drijvendekommaberekening</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ongeldige drijvendekommabewerking</translation>
    </message>
</context>
<context>
    <name>GuardedHandler</name>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Today: %1</source>
        <translation>Vandaag: %1</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorige maand</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Volgende maand</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Outside this month</source>
        <translation>Buiten deze maand</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Week %1</translation>
    </message>
</context>
<context>
    <name>NoDisplayNotice</name>
    <message>
        <source>DISPLAY and WAYLAND_DISPLAY are not set</source>
        <translation>DISPLAY en WAYLAND_DISPLAY zijn niet ingesteld</translation>
    </message>
    <message>
        <source>DISPLAY=%1 does not answer</source>
        <translation>DISPLAY=%1 reageert niet</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY=%1 does not answer</source>
        <translation>WAYLAND_DISPLAY=%1 reageert niet</translation>
    </message>
    <message>
        <source>DISPLAY=%1 and WAYLAND_DISPLAY=%2 do not answer</source>
        <translation>DISPLAY=%1 en WAYLAND_DISPLAY=%2 reageren niet</translation>
    </message>
    <message>
        <source>%1: cannot open a display: no X11 or Wayland desktop is reachable (%2)</source>
        <extracomment>%1 is the program&apos;s command name, %2 the cause.</extracomment>
        <translation>%1: kan geen beeldscherm openen: geen X11- of Wayland-bureaublad bereikbaar (%2)</translation>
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
        <translation>Over Hourwise</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Hourwise developers</source>
        <translation>Copyright © 2026 De ontwikkelaars van Hourwise</translation>
    </message>
    <message>
        <source>Contact info:</source>
        <translation>Contact:</translation>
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
        <translation>Hourwise-pictogram: een stapel gouden munten</translation>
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
        <translation>&amp;Ga</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Vandaag</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Go to date:</source>
        <translation>Ga naar:</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Start time of working hours cannot be the same or above its end time.</source>
        <translation>Het begin van de werktijd moet vóór het einde liggen.</translation>
    </message>
    <message>
        <source>End time of work hours cannot be the same or below its start time.</source>
        <translation>Het einde van de werktijd moet na het begin liggen.</translation>
    </message>
    <message>
        <source>Start time of overtime cannot be earlier than the end time of work hours.</source>
        <translation>Overuren kunnen niet vóór het einde van de werktijd beginnen.</translation>
    </message>
    <message>
        <source>Start time of overtime cannot be the same or above its end time.</source>
        <translation>Het begin van de overuren moet vóór het einde liggen.</translation>
    </message>
    <message>
        <source>End time of overtime cannot be the same or below its start time.</source>
        <translation>Het einde van de overuren moet na het begin liggen.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Overloop bij drijvendekommaberekening</translation>
    </message>
    <message>
        <source> Work Hours </source>
        <translation> Werktijden </translation>
    </message>
    <message>
        <source> Rates </source>
        <translation> Tarieven </translation>
    </message>
    <message>
        <source> Salary Calculation </source>
        <translation> Loonberekening </translation>
    </message>
    <message>
        <source>Work hours:</source>
        <translation>Werktijd:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>tot</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>uur</translation>
    </message>
    <message>
        <source>Salary rate:</source>
        <translation>Loon:</translation>
    </message>
    <message>
        <source>Overtime rate:</source>
        <translation>Overwerk:</translation>
    </message>
    <message>
        <source>per hour</source>
        <translation>per uur</translation>
    </message>
    <message>
        <source>Salary calculation for 1 day:</source>
        <translation>Loonberekening voor 1 dag:</translation>
    </message>
    <message>
        <source>Gross income:</source>
        <translation>Brutoloon:</translation>
    </message>
    <message>
        <source>Tax rate:</source>
        <translation>Belasting:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Tax deduction:</source>
        <translation>Loonheffing:</translation>
    </message>
    <message>
        <source>Net income:</source>
        <translation>Nettoloon:</translation>
    </message>
    <message>
        <source>Salary calculation for</source>
        <translation>Loonberekening voor</translation>
    </message>
    <message>
        <source>working days:</source>
        <translation>werkdagen:</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
    <message>
        <source>Overtime:</source>
        <translation>Overuren:</translation>
    </message>
    <message>
        <source>&amp;Reset All</source>
        <translation>Alles &amp;herstellen</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Start of work</source>
        <translation>Begin van het werk</translation>
    </message>
    <message>
        <source>End of work</source>
        <translation>Einde van het werk</translation>
    </message>
    <message>
        <source>Work hours</source>
        <translation>Werkuren</translation>
    </message>
    <message>
        <source>Overtime</source>
        <translation>Overuren</translation>
    </message>
    <message>
        <source>Start of overtime</source>
        <translation>Begin van de overuren</translation>
    </message>
    <message>
        <source>End of overtime</source>
        <translation>Einde van de overuren</translation>
    </message>
    <message>
        <source>Overtime hours</source>
        <translation>Aantal overuren</translation>
    </message>
    <message>
        <source>Salary rate per hour</source>
        <translation>Uurloon</translation>
    </message>
    <message>
        <source>Overtime rate per hour</source>
        <translation>Uurloon voor overwerk</translation>
    </message>
    <message>
        <source>Tax rate, one day</source>
        <translation>Belastingtarief voor één dag</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>Werkdagen</translation>
    </message>
    <message>
        <source>Tax rate, working days</source>
        <translation>Belastingtarief voor de werkdagen</translation>
    </message>
    <message>
        <source>Gross income, one day</source>
        <translation>Brutoloon voor één dag</translation>
    </message>
    <message>
        <source>Tax deduction, one day</source>
        <translation>Loonheffing voor één dag</translation>
    </message>
    <message>
        <source>Net income, one day</source>
        <translation>Nettoloon voor één dag</translation>
    </message>
    <message>
        <source>Gross income, working days</source>
        <translation>Brutoloon voor de werkdagen</translation>
    </message>
    <message>
        <source>Tax deduction, working days</source>
        <translation>Loonheffing voor de werkdagen</translation>
    </message>
    <message>
        <source>Net income, working days</source>
        <translation>Nettoloon voor de werkdagen</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Alles herstellen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Works out the pay for a day and for a number of working days.</source>
        <translation>Berekent het loon voor één dag en voor een aantal werkdagen.</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
</context>
</TS>
