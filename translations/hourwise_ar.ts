<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Calculator</name>
    <message>
        <source>Calculator</source>
        <translation>الحاسبة</translation>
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
        <translation>مسح الذاكرة</translation>
    </message>
    <message>
        <source>Clear the memory (Ctrl+L)</source>
        <translation>مسح الذاكرة (Ctrl+L)</translation>
    </message>
    <message>
        <source>MR</source>
        <translation>MR</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>استدعاء الذاكرة</translation>
    </message>
    <message>
        <source>Show the number in the memory (Ctrl+R)</source>
        <translation>عرض الرقم المخزَّن في الذاكرة (Ctrl+R)</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Memory store</source>
        <translation>التخزين في الذاكرة</translation>
    </message>
    <message>
        <source>Store the number shown in the memory (Ctrl+M)</source>
        <translation>تخزين الرقم المعروض في الذاكرة (Ctrl+M)</translation>
    </message>
    <message>
        <source>M+</source>
        <translation>M+</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>الإضافة إلى الذاكرة</translation>
    </message>
    <message>
        <source>Add the number shown to the memory (Ctrl+P)</source>
        <translation>إضافة الرقم المعروض إلى الذاكرة (Ctrl+P)</translation>
    </message>
    <message>
        <source>±</source>
        <translation>±</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>تغيير الإشارة</translation>
    </message>
    <message>
        <source>Change the sign (F9)</source>
        <translation>تغيير الإشارة (F9)</translation>
    </message>
    <message>
        <source>÷</source>
        <translation>÷</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>القسمة</translation>
    </message>
    <message>
        <source>Divide (/)</source>
        <translation>القسمة (/)</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>الضرب</translation>
    </message>
    <message>
        <source>Multiply (*)</source>
        <translation>الضرب (*)</translation>
    </message>
    <message>
        <source>−</source>
        <translation>−</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>الطرح</translation>
    </message>
    <message>
        <source>Subtract (-)</source>
        <translation>الطرح (-)</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>الجمع</translation>
    </message>
    <message>
        <source>Add (+)</source>
        <translation>الجمع (+)</translation>
    </message>
    <message>
        <source>√</source>
        <translation>√</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>الجذر التربيعي</translation>
    </message>
    <message>
        <source>Square root (@)</source>
        <translation>الجذر التربيعي (@)</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>النسبة المئوية</translation>
    </message>
    <message>
        <source>Percent: after + or − that percentage of the first number (%)</source>
        <translation>النسبة المئوية: بعد + أو − تلك النسبة من الرقم الأول (%)</translation>
    </message>
    <message>
        <source>1/x</source>
        <translation>1/x</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>المقلوب</translation>
    </message>
    <message>
        <source>Reciprocal (R)</source>
        <translation>المقلوب (R)</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>يساوي</translation>
    </message>
    <message>
        <source>Equals (Enter or =)</source>
        <translation>يساوي (Enter أو =)</translation>
    </message>
    <message>
        <source>←</source>
        <translation>←</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>حذف للخلف</translation>
    </message>
    <message>
        <source>Delete the last digit typed (Backspace)</source>
        <translation>حذف آخر رقم مكتوب (Backspace)</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>مسح الإدخال</translation>
    </message>
    <message>
        <source>Clear the number shown (Delete)</source>
        <translation>مسح الرقم المعروض (Delete)</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح الكل</translation>
    </message>
    <message>
        <source>Clear the calculation (Esc)</source>
        <translation>مسح العملية الحسابية (Esc)</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>الحاسبة</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>الشاشة</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Memory in use</source>
        <translation>الذاكرة مستخدمة</translation>
    </message>
    <message>
        <source>The memory holds a number</source>
        <translation>في الذاكرة رقم مخزَّن</translation>
    </message>
    <message>
        <source>Digit %1</source>
        <translation>الرقم %1</translation>
    </message>
    <message>
        <source>Digit %1 (%1)</source>
        <translation>الرقم %1 (%1)</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>الفاصلة العشرية</translation>
    </message>
    <message>
        <source>Decimal separator (%1 or .)</source>
        <translation>الفاصلة العشرية (%1 أو .)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Close the calculator and keep the number shown</source>
        <translation>إغلاق الحاسبة مع الاحتفاظ بالرقم المعروض</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Close the calculator</source>
        <translation>إغلاق الحاسبة</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;نسخ</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;لصق</translation>
    </message>
    <message>
        <source>Memory empty</source>
        <translation>الذاكرة فارغة</translation>
    </message>
</context>
<context>
    <name>CalculatorEngine</name>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
</context>
<context>
    <name>CurrencyEdit</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;نسخ</translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <source>(none)</source>
        <translation>(لا شيء)</translation>
    </message>
</context>
<context>
    <name>EarningsChain</name>
    <message>
        <source>Floating point overflow</source>
        <translation>تجاوز سعة الفاصلة العائمة</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>عملية فاصلة عائمة غير صالحة</translation>
    </message>
</context>
<context>
    <name>GuardedHandler</name>
    <message>
        <source>Unknown error</source>
        <translation>خطأ غير معروف</translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Today: %1</source>
        <translation>اليوم: %1</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>الشهر السابق</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>الشهر التالي</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Outside this month</source>
        <translation>خارج هذا الشهر</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>الأسبوع %1</translation>
    </message>
</context>
<context>
    <name>NoDisplayNotice</name>
    <message>
        <source>DISPLAY and WAYLAND_DISPLAY are not set</source>
        <translation>لم يُضبط DISPLAY ولا WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>DISPLAY=%1 does not answer</source>
        <translation>DISPLAY=%1 لا يستجيب</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY=%1 does not answer</source>
        <translation>WAYLAND_DISPLAY=%1 لا يستجيب</translation>
    </message>
    <message>
        <source>DISPLAY=%1 and WAYLAND_DISPLAY=%2 do not answer</source>
        <translation>DISPLAY=%1 و WAYLAND_DISPLAY=%2 لا يستجيبان</translation>
    </message>
    <message>
        <source>%1: cannot open a display: no X11 or Wayland desktop is reachable (%2)</source>
        <extracomment>%1 is the program&apos;s command name, %2 the cause.</extracomment>
        <translation>%1: تعذّر فتح شاشة: لا يمكن الوصول إلى سطح مكتب X11 أو Wayland (%2)</translation>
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
        <translation>حول Hourwise</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Hourwise developers</source>
        <translation>حقوق النشر © 2026 مطوّرو Hourwise</translation>
    </message>
    <message>
        <source>Contact info:</source>
        <translation>للتواصل:</translation>
    </message>
    <message>
        <source>Website: </source>
        <translation>الموقع: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Hourwise icon: a pile of gold coins</source>
        <translation>أيقونة Hourwise: كومة من العملات الذهبية</translation>
    </message>
</context>
<context>
    <name>TfrmCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>التقويم</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;انتقال</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>ال&amp;يوم</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Go to date:</source>
        <translation>انتقال إلى:</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Start time of working hours cannot be the same or above its end time.</source>
        <translation>يجب أن يكون وقت بدء العمل قبل وقت انتهائه.</translation>
    </message>
    <message>
        <source>End time of work hours cannot be the same or below its start time.</source>
        <translation>يجب أن يكون وقت انتهاء العمل بعد وقت بدئه.</translation>
    </message>
    <message>
        <source>Start time of overtime cannot be earlier than the end time of work hours.</source>
        <translation>لا يمكن أن يبدأ العمل الإضافي قبل انتهاء ساعات العمل.</translation>
    </message>
    <message>
        <source>Start time of overtime cannot be the same or above its end time.</source>
        <translation>يجب أن يكون وقت بدء العمل الإضافي قبل وقت انتهائه.</translation>
    </message>
    <message>
        <source>End time of overtime cannot be the same or below its start time.</source>
        <translation>يجب أن يكون وقت انتهاء العمل الإضافي بعد وقت بدئه.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>تجاوز سعة الفاصلة العائمة</translation>
    </message>
    <message>
        <source> Work Hours </source>
        <translation> ساعات العمل </translation>
    </message>
    <message>
        <source> Rates </source>
        <translation> أجر الساعة </translation>
    </message>
    <message>
        <source> Salary Calculation </source>
        <translation> حساب الراتب </translation>
    </message>
    <message>
        <source>Work hours:</source>
        <translation>ساعات العمل:</translation>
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
        <translation>ساعة</translation>
    </message>
    <message>
        <source>Salary rate:</source>
        <translation>الأجر:</translation>
    </message>
    <message>
        <source>Overtime rate:</source>
        <translation>أجر الإضافي:</translation>
    </message>
    <message>
        <source>per hour</source>
        <translation>للساعة</translation>
    </message>
    <message>
        <source>Salary calculation for 1 day:</source>
        <translation>حساب الراتب ليوم واحد:</translation>
    </message>
    <message>
        <source>Gross income:</source>
        <translation>إجمالي الأجر:</translation>
    </message>
    <message>
        <source>Tax rate:</source>
        <translation>نسبة الضريبة:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Tax deduction:</source>
        <translation>الضريبة المقتطعة:</translation>
    </message>
    <message>
        <source>Net income:</source>
        <translation>صافي الأجر:</translation>
    </message>
    <message>
        <source>Salary calculation for</source>
        <translation>حساب الراتب لـ</translation>
    </message>
    <message>
        <source>working days:</source>
        <translation>أيام عمل:</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
    <message>
        <source>Overtime:</source>
        <translation>عمل إضافي:</translation>
    </message>
    <message>
        <source>&amp;Reset All</source>
        <translation>&amp;إعادة تعيين الكل</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>الحاسبة</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>التقويم</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;حول</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Start of work</source>
        <translation>بدء العمل</translation>
    </message>
    <message>
        <source>End of work</source>
        <translation>انتهاء العمل</translation>
    </message>
    <message>
        <source>Work hours</source>
        <translation>عدد ساعات العمل</translation>
    </message>
    <message>
        <source>Overtime</source>
        <translation>العمل الإضافي</translation>
    </message>
    <message>
        <source>Start of overtime</source>
        <translation>بدء العمل الإضافي</translation>
    </message>
    <message>
        <source>End of overtime</source>
        <translation>انتهاء العمل الإضافي</translation>
    </message>
    <message>
        <source>Overtime hours</source>
        <translation>عدد ساعات العمل الإضافي</translation>
    </message>
    <message>
        <source>Salary rate per hour</source>
        <translation>أجر الساعة</translation>
    </message>
    <message>
        <source>Overtime rate per hour</source>
        <translation>أجر ساعة العمل الإضافي</translation>
    </message>
    <message>
        <source>Tax rate, one day</source>
        <translation>نسبة الضريبة ليوم واحد</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>عدد أيام العمل</translation>
    </message>
    <message>
        <source>Tax rate, working days</source>
        <translation>نسبة الضريبة لأيام العمل</translation>
    </message>
    <message>
        <source>Gross income, one day</source>
        <translation>إجمالي الأجر ليوم واحد</translation>
    </message>
    <message>
        <source>Tax deduction, one day</source>
        <translation>الضريبة المقتطعة ليوم واحد</translation>
    </message>
    <message>
        <source>Net income, one day</source>
        <translation>صافي الأجر ليوم واحد</translation>
    </message>
    <message>
        <source>Gross income, working days</source>
        <translation>إجمالي الأجر لأيام العمل</translation>
    </message>
    <message>
        <source>Tax deduction, working days</source>
        <translation>الضريبة المقتطعة لأيام العمل</translation>
    </message>
    <message>
        <source>Net income, working days</source>
        <translation>صافي الأجر لأيام العمل</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>إعادة تعيين الكل</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Works out the pay for a day and for a number of working days.</source>
        <translation>يحسب الأجر ليوم واحد ولعدد من أيام العمل.</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
</context>
</TS>
