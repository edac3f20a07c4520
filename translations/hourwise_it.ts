<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Calculator</name>
    <message>
        <source>Calculator</source>
        <translation>Calcolatrice</translation>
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
        <translation>Cancella memoria</translation>
    </message>
    <message>
        <source>Clear the memory (Ctrl+L)</source>
        <translation>Cancella la memoria (Ctrl+L)</translation>
    </message>
    <message>
        <source>MR</source>
        <translation>MR</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Richiama memoria</translation>
    </message>
    <message>
        <source>Show the number in the memory (Ctrl+R)</source>
        <translation>Mostra il numero in memoria (Ctrl+R)</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Memory store</source>
        <translation>Memorizza</translation>
    </message>
    <message>
        <source>Store the number shown in the memory (Ctrl+M)</source>
        <translation>Memorizza il numero visualizzato (Ctrl+M)</translation>
    </message>
    <message>
        <source>M+</source>
        <translation>M+</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>Aggiungi alla memoria</translation>
    </message>
    <message>
        <source>Add the number shown to the memory (Ctrl+P)</source>
        <translation>Aggiungi il numero visualizzato alla memoria (Ctrl+P)</translation>
    </message>
    <message>
        <source>±</source>
        <translation>±</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Cambia segno</translation>
    </message>
    <message>
        <source>Change the sign (F9)</source>
        <translation>Cambia il segno (F9)</translation>
    </message>
    <message>
        <source>÷</source>
        <translation>÷</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividi</translation>
    </message>
    <message>
        <source>Divide (/)</source>
        <translation>Dividi (/)</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Moltiplica</translation>
    </message>
    <message>
        <source>Multiply (*)</source>
        <translation>Moltiplica (*)</translation>
    </message>
    <message>
        <source>−</source>
        <translation>−</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Sottrai</translation>
    </message>
    <message>
        <source>Subtract (-)</source>
        <translation>Sottrai (-)</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Somma</translation>
    </message>
    <message>
        <source>Add (+)</source>
        <translation>Somma (+)</translation>
    </message>
    <message>
        <source>√</source>
        <translation>√</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Radice quadrata</translation>
    </message>
    <message>
        <source>Square root (@)</source>
        <translation>Radice quadrata (@)</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>Percent: after + or − that percentage of the first number (%)</source>
        <translation>Percentuale: dopo + o −, quella percentuale del primo numero (%)</translation>
    </message>
    <message>
        <source>1/x</source>
        <translation>1/x</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Reciproco</translation>
    </message>
    <message>
        <source>Reciprocal (R)</source>
        <translation>Reciproco (R)</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Uguale</translation>
    </message>
    <message>
        <source>Equals (Enter or =)</source>
        <translation>Uguale (Invio o =)</translation>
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
        <translation>Cancella l&apos;ultima cifra digitata (Backspace)</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Cancella voce</translation>
    </message>
    <message>
        <source>Clear the number shown (Delete)</source>
        <translation>Cancella il numero visualizzato (Canc)</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Clear the calculation (Esc)</source>
        <translation>Cancella il calcolo (Esc)</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calcolatrice</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Memory in use</source>
        <translation>Memoria in uso</translation>
    </message>
    <message>
        <source>The memory holds a number</source>
        <translation>La memoria contiene un numero</translation>
    </message>
    <message>
        <source>Digit %1</source>
        <translation>Cifra %1</translation>
    </message>
    <message>
        <source>Digit %1 (%1)</source>
        <translation>Cifra %1 (%1)</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Separatore decimale</translation>
    </message>
    <message>
        <source>Decimal separator (%1 or .)</source>
        <translation>Separatore decimale (%1 o .)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the calculator and keep the number shown</source>
        <translation>Chiudi la calcolatrice e mantieni il numero visualizzato</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Close the calculator</source>
        <translation>Chiudi la calcolatrice</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Memory empty</source>
        <translation>Memoria vuota</translation>
    </message>
</context>
<context>
    <name>CalculatorEngine</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>CurrencyEdit</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <source>(none)</source>
        <translation>(nessuna)</translation>
    </message>
</context>
<context>
    <name>EarningsChain</name>
    <message>
        <source>Floating point overflow</source>
        <translation>Overflow in virgola mobile</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operazione in virgola mobile non valida</translation>
    </message>
</context>
<context>
    <name>GuardedHandler</name>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Today: %1</source>
        <translation>Oggi: %1</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mese precedente</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mese successivo</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Outside this month</source>
        <translation>Fuori da questo mese</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Settimana %1</translation>
    </message>
</context>
<context>
    <name>NoDisplayNotice</name>
    <message>
        <source>DISPLAY and WAYLAND_DISPLAY are not set</source>
        <translation>DISPLAY e WAYLAND_DISPLAY non sono impostate</translation>
    </message>
    <message>
        <source>DISPLAY=%1 does not answer</source>
        <translation>DISPLAY=%1 non risponde</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY=%1 does not answer</source>
        <translation>WAYLAND_DISPLAY=%1 non risponde</translation>
    </message>
    <message>
        <source>DISPLAY=%1 and WAYLAND_DISPLAY=%2 do not answer</source>
        <translation>DISPLAY=%1 e WAYLAND_DISPLAY=%2 non rispondono</translation>
    </message>
    <message>
        <source>%1: cannot open a display: no X11 or Wayland desktop is reachable (%2)</source>
        <extracomment>%1 is the program&apos;s command name, %2 the cause.</extracomment>
        <translation>%1: impossibile aprire un display: nessun desktop X11 o Wayland raggiungibile (%2)</translation>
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
        <translation>Informazioni su Hourwise</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Hourwise developers</source>
        <translation>Copyright © 2026 Gli sviluppatori di Hourwise</translation>
    </message>
    <message>
        <source>Contact info:</source>
        <translation>Contatti:</translation>
    </message>
    <message>
        <source>Website: </source>
        <translation>Sito web: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hourwise icon: a pile of gold coins</source>
        <translation>Icona di Hourwise: una pila di monete d’oro</translation>
    </message>
</context>
<context>
    <name>TfrmCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Vai</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Oggi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Go to date:</source>
        <translation>Vai a:</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Start time of working hours cannot be the same or above its end time.</source>
        <translation>L&apos;ora di inizio del lavoro deve precedere l&apos;ora di fine.</translation>
    </message>
    <message>
        <source>End time of work hours cannot be the same or below its start time.</source>
        <translation>L&apos;ora di fine del lavoro deve seguire l&apos;ora di inizio.</translation>
    </message>
    <message>
        <source>Start time of overtime cannot be earlier than the end time of work hours.</source>
        <translation>Lo straordinario non può iniziare prima della fine dell&apos;orario di lavoro.</translation>
    </message>
    <message>
        <source>Start time of overtime cannot be the same or above its end time.</source>
        <translation>L&apos;ora di inizio dello straordinario deve precedere l&apos;ora di fine.</translation>
    </message>
    <message>
        <source>End time of overtime cannot be the same or below its start time.</source>
        <translation>L&apos;ora di fine dello straordinario deve seguire l&apos;ora di inizio.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Overflow in virgola mobile</translation>
    </message>
    <message>
        <source> Work Hours </source>
        <translation> Orario di lavoro </translation>
    </message>
    <message>
        <source> Rates </source>
        <translation> Tariffe </translation>
    </message>
    <message>
        <source> Salary Calculation </source>
        <translation> Calcolo della paga </translation>
    </message>
    <message>
        <source>Work hours:</source>
        <translation>Orario:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ore</translation>
    </message>
    <message>
        <source>Salary rate:</source>
        <translation>Paga:</translation>
    </message>
    <message>
        <source>Overtime rate:</source>
        <translation>Straordinario:</translation>
    </message>
    <message>
        <source>per hour</source>
        <translation>all&apos;ora</translation>
    </message>
    <message>
        <source>Salary calculation for 1 day:</source>
        <translation>Calcolo della paga per 1 giorno:</translation>
    </message>
    <message>
        <source>Gross income:</source>
        <translation>Paga lorda:</translation>
    </message>
    <message>
        <source>Tax rate:</source>
        <translation>Aliquota:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Tax deduction:</source>
        <translation>Ritenuta:</translation>
    </message>
    <message>
        <source>Net income:</source>
        <translation>Paga netta:</translation>
    </message>
    <message>
        <source>Salary calculation for</source>
        <translation>Calcolo della paga per</translation>
    </message>
    <message>
        <source>working days:</source>
        <translation>giorni lavorativi:</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
    <message>
        <source>Overtime:</source>
        <translation>Straordinari:</translation>
    </message>
    <message>
        <source>&amp;Reset All</source>
        <translation>&amp;Ripristina tutto</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calcolatrice</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Start of work</source>
        <translation>Inizio del lavoro</translation>
    </message>
    <message>
        <source>End of work</source>
        <translation>Fine del lavoro</translation>
    </message>
    <message>
        <source>Work hours</source>
        <translation>Ore di lavoro</translation>
    </message>
    <message>
        <source>Overtime</source>
        <translation>Straordinari</translation>
    </message>
    <message>
        <source>Start of overtime</source>
        <translation>Inizio dello straordinario</translation>
    </message>
    <message>
        <source>End of overtime</source>
        <translation>Fine dello straordinario</translation>
    </message>
    <message>
        <source>Overtime hours</source>
        <translation>Ore di straordinario</translation>
    </message>
    <message>
        <source>Salary rate per hour</source>
        <translation>Paga oraria</translation>
    </message>
    <message>
        <source>Overtime rate per hour</source>
        <translation>Paga oraria dello straordinario</translation>
    </message>
    <message>
        <source>Tax rate, one day</source>
        <translation>Aliquota per un giorno</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>Giorni lavorativi</translation>
    </message>
    <message>
        <source>Tax rate, working days</source>
        <translation>Aliquota per i giorni lavorativi</translation>
    </message>
    <message>
        <source>Gross income, one day</source>
        <translation>Paga lorda per un giorno</translation>
    </message>
    <message>
        <source>Tax deduction, one day</source>
        <translation>Ritenuta per un giorno</translation>
    </message>
    <message>
        <source>Net income, one day</source>
        <translation>Paga netta per un giorno</translation>
    </message>
    <message>
        <source>Gross income, working days</source>
        <translation>Paga lorda per i giorni lavorativi</translation>
    </message>
    <message>
        <source>Tax deduction, working days</source>
        <translation>Ritenuta per i giorni lavorativi</translation>
    </message>
    <message>
        <source>Net income, working days</source>
        <translation>Paga netta per i giorni lavorativi</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Ripristina tutto</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Works out the pay for a day and for a number of working days.</source>
        <translation>Calcola la paga di un giorno e di più giorni lavorativi.</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
</context>
</TS>
