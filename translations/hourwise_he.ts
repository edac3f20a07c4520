<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>Calculator</name>
    <message>
        <source>Calculator</source>
        <translation>מחשבון</translation>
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
        <translation>ניקוי הזיכרון</translation>
    </message>
    <message>
        <source>Clear the memory (Ctrl+L)</source>
        <translation>ניקוי הזיכרון (Ctrl+L)</translation>
    </message>
    <message>
        <source>MR</source>
        <translation>MR</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>שליפה מהזיכרון</translation>
    </message>
    <message>
        <source>Show the number in the memory (Ctrl+R)</source>
        <translation>הצגת המספר שבזיכרון (Ctrl+R)</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Memory store</source>
        <translation>שמירה בזיכרון</translation>
    </message>
    <message>
        <source>Store the number shown in the memory (Ctrl+M)</source>
        <translation>שמירת המספר המוצג בזיכרון (Ctrl+M)</translation>
    </message>
    <message>
        <source>M+</source>
        <translation>M+</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>הוספה לזיכרון</translation>
    </message>
    <message>
        <source>Add the number shown to the memory (Ctrl+P)</source>
        <translation>הוספת המספר המוצג לזיכרון (Ctrl+P)</translation>
    </message>
    <message>
        <source>±</source>
        <translation>±</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>החלפת סימן</translation>
    </message>
    <message>
        <source>Change the sign (F9)</source>
        <translation>החלפת הסימן (F9)</translation>
    </message>
    <message>
        <source>÷</source>
        <translation>÷</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>חילוק</translation>
    </message>
    <message>
        <source>Divide (/)</source>
        <translation>חילוק (/)</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>כפל</translation>
    </message>
    <message>
        <source>Multiply (*)</source>
        <translation>כפל (*)</translation>
    </message>
    <message>
        <source>−</source>
        <translation>−</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>חיסור</translation>
    </message>
    <message>
        <source>Subtract (-)</source>
        <translation>חיסור (-)</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>חיבור</translation>
    </message>
    <message>
        <source>Add (+)</source>
        <translation>חיבור (+)</translation>
    </message>
    <message>
        <source>√</source>
        <translation>√</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>שורש ריבועי</translation>
    </message>
    <message>
        <source>Square root (@)</source>
        <translation>שורש ריבועי (@)</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>אחוז</translation>
    </message>
    <message>
        <source>Percent: after + or − that percentage of the first number (%)</source>
        <translation>אחוז: אחרי + או −, אותו אחוז מהמספר הראשון (%)</translation>
    </message>
    <message>
        <source>1/x</source>
        <translation>1/x</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>מספר הופכי</translation>
    </message>
    <message>
        <source>Reciprocal (R)</source>
        <translation>מספר הופכי (R)</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>שווה</translation>
    </message>
    <message>
        <source>Equals (Enter or =)</source>
        <translation>שווה (Enter או =)</translation>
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
        <translation>מחיקת הספרה האחרונה שהוקלדה (Backspace)</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>ניקוי הקלט</translation>
    </message>
    <message>
        <source>Clear the number shown (Delete)</source>
        <translation>ניקוי המספר המוצג (Delete)</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ניקוי הכול</translation>
    </message>
    <message>
        <source>Clear the calculation (Esc)</source>
        <translation>ניקוי החישוב (Esc)</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>מחשבון</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>תצוגה</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Memory in use</source>
        <translation>הזיכרון בשימוש</translation>
    </message>
    <message>
        <source>The memory holds a number</source>
        <translation>בזיכרון שמור מספר</translation>
    </message>
    <message>
        <source>Digit %1</source>
        <translation>ספרה %1</translation>
    </message>
    <message>
        <source>Digit %1 (%1)</source>
        <translation>ספרה %1 (%1)</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>נקודה עשרונית</translation>
    </message>
    <message>
        <source>Decimal separator (%1 or .)</source>
        <translation>נקודה עשרונית (%1 או .)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Close the calculator and keep the number shown</source>
        <translation>סגירת המחשבון ושמירת המספר המוצג</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Close the calculator</source>
        <translation>סגירת המחשבון</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;העתקה</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ה&amp;דבקה</translation>
    </message>
    <message>
        <source>Memory empty</source>
        <translation>הזיכרון ריק</translation>
    </message>
</context>
<context>
    <name>CalculatorEngine</name>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
</context>
<context>
    <name>CurrencyEdit</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;העתקה</translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <source>(none)</source>
        <translation>(אין)</translation>
    </message>
</context>
<context>
    <name>EarningsChain</name>
    <message>
        <source>Floating point overflow</source>
        <translation>גלישה בחישוב נקודה צפה</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>פעולת נקודה צפה לא חוקית</translation>
    </message>
</context>
<context>
    <name>GuardedHandler</name>
    <message>
        <source>Unknown error</source>
        <translation>שגיאה לא ידועה</translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Today: %1</source>
        <translation>היום: %1</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>החודש הקודם</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>החודש הבא</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>היום</translation>
    </message>
    <message>
        <source>Outside this month</source>
        <translation>מחוץ לחודש זה</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>שבוע %1</translation>
    </message>
</context>
<context>
    <name>NoDisplayNotice</name>
    <message>
        <source>DISPLAY and WAYLAND_DISPLAY are not set</source>
        <translation>המשתנים DISPLAY ו־WAYLAND_DISPLAY אינם מוגדרים</translation>
    </message>
    <message>
        <source>DISPLAY=%1 does not answer</source>
        <translation>DISPLAY=%1 אינו עונה</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY=%1 does not answer</source>
        <translation>WAYLAND_DISPLAY=%1 אינו עונה</translation>
    </message>
    <message>
        <source>DISPLAY=%1 and WAYLAND_DISPLAY=%2 do not answer</source>
        <translation>DISPLAY=%1 ו־WAYLAND_DISPLAY=%2 אינם עונים</translation>
    </message>
    <message>
        <source>%1: cannot open a display: no X11 or Wayland desktop is reachable (%2)</source>
        <extracomment>%1 is the program&apos;s command name, %2 the cause.</extracomment>
        <translation>%1: לא ניתן לפתוח תצוגה: אין שולחן עבודה של X11 או Wayland שאפשר להגיע אליו (%2)</translation>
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
        <translation>אודות Hourwise</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>גרסה %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Hourwise developers</source>
        <translation>זכויות יוצרים © 2026 מפתחי Hourwise</translation>
    </message>
    <message>
        <source>Contact info:</source>
        <translation>פרטי קשר:</translation>
    </message>
    <message>
        <source>Website: </source>
        <translation>אתר: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Hourwise icon: a pile of gold coins</source>
        <translation>הסמל של Hourwise: ערימת מטבעות זהב</translation>
    </message>
</context>
<context>
    <name>TfrmCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>לוח שנה</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;מעבר</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;היום</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>Go to date:</source>
        <translation>מעבר לתאריך:</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Start time of working hours cannot be the same or above its end time.</source>
        <translation>שעת תחילת העבודה חייבת להיות לפני שעת הסיום.</translation>
    </message>
    <message>
        <source>End time of work hours cannot be the same or below its start time.</source>
        <translation>שעת סיום העבודה חייבת להיות אחרי שעת ההתחלה.</translation>
    </message>
    <message>
        <source>Start time of overtime cannot be earlier than the end time of work hours.</source>
        <translation>שעות נוספות אינן יכולות להתחיל לפני סיום העבודה.</translation>
    </message>
    <message>
        <source>Start time of overtime cannot be the same or above its end time.</source>
        <translation>שעת תחילת השעות הנוספות חייבת להיות לפני שעת הסיום שלהן.</translation>
    </message>
    <message>
        <source>End time of overtime cannot be the same or below its start time.</source>
        <translation>שעת סיום השעות הנוספות חייבת להיות אחרי שעת ההתחלה שלהן.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>אזהרה</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>גלישה בחישוב נקודה צפה</translation>
    </message>
    <message>
        <source> Work Hours </source>
        <translation> שעות עבודה </translation>
    </message>
    <message>
        <source> Rates </source>
        <translation> תעריפים </translation>
    </message>
    <message>
        <source> Salary Calculation </source>
        <translation> חישוב שכר </translation>
    </message>
    <message>
        <source>Work hours:</source>
        <translation>שעות עבודה:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>עד</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>שעות</translation>
    </message>
    <message>
        <source>Salary rate:</source>
        <translation>תעריף:</translation>
    </message>
    <message>
        <source>Overtime rate:</source>
        <translation>שעות נוספות:</translation>
    </message>
    <message>
        <source>per hour</source>
        <translation>לשעה</translation>
    </message>
    <message>
        <source>Salary calculation for 1 day:</source>
        <translation>חישוב שכר ליום אחד:</translation>
    </message>
    <message>
        <source>Gross income:</source>
        <translation>שכר ברוטו:</translation>
    </message>
    <message>
        <source>Tax rate:</source>
        <translation>שיעור מס:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Tax deduction:</source>
        <translation>ניכוי מס:</translation>
    </message>
    <message>
        <source>Net income:</source>
        <translation>שכר נטו:</translation>
    </message>
    <message>
        <source>Salary calculation for</source>
        <translation>חישוב שכר עבור</translation>
    </message>
    <message>
        <source>working days:</source>
        <translation>ימי עבודה:</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
    <message>
        <source>Overtime:</source>
        <translation>שעות נוספות:</translation>
    </message>
    <message>
        <source>&amp;Reset All</source>
        <translation>איפוס ה&amp;כול</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>מחשבון</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>לוח שנה</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;אודות</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;יציאה</translation>
    </message>
    <message>
        <source>Start of work</source>
        <translation>תחילת העבודה</translation>
    </message>
    <message>
        <source>End of work</source>
        <translation>סיום העבודה</translation>
    </message>
    <message>
        <source>Work hours</source>
        <translation>מספר שעות העבודה</translation>
    </message>
    <message>
        <source>Overtime</source>
        <translation>שעות נוספות</translation>
    </message>
    <message>
        <source>Start of overtime</source>
        <translation>תחילת השעות הנוספות</translation>
    </message>
    <message>
        <source>End of overtime</source>
        <translation>סיום השעות הנוספות</translation>
    </message>
    <message>
        <source>Overtime hours</source>
        <translation>מספר השעות הנוספות</translation>
    </message>
    <message>
        <source>Salary rate per hour</source>
        <translation>תעריף לשעה</translation>
    </message>
    <message>
        <source>Overtime rate per hour</source>
        <translation>תעריף לשעה נוספת</translation>
    </message>
    <message>
        <source>Tax rate, one day</source>
        <translation>שיעור המס ליום אחד</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>מספר ימי העבודה</translation>
    </message>
    <message>
        <source>Tax rate, working days</source>
        <translation>שיעור המס לימי העבודה</translation>
    </message>
    <message>
        <source>Gross income, one day</source>
        <translation>שכר ברוטו ליום אחד</translation>
    </message>
    <message>
        <source>Tax deduction, one day</source>
        <translation>ניכוי מס ליום אחד</translation>
    </message>
    <message>
        <source>Net income, one day</source>
        <translation>שכר נטו ליום אחד</translation>
    </message>
    <message>
        <source>Gross income, working days</source>
        <translation>שכר ברוטו לימי העבודה</translation>
    </message>
    <message>
        <source>Tax deduction, working days</source>
        <translation>ניכוי מס לימי העבודה</translation>
    </message>
    <message>
        <source>Net income, working days</source>
        <translation>שכר נטו לימי העבודה</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>איפוס הכול</translation>
    </message>
    <message>
        <source>About</source>
        <translation>אודות</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>יציאה</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Works out the pay for a day and for a number of working days.</source>
        <translation>מחשב את השכר ליום אחד ולמספר ימי עבודה.</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
</context>
</TS>
