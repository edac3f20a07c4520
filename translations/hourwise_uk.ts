<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Calculator</name>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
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
        <translation>Очистити пам’ять</translation>
    </message>
    <message>
        <source>Clear the memory (Ctrl+L)</source>
        <translation>Очистити пам’ять (Ctrl+L)</translation>
    </message>
    <message>
        <source>MR</source>
        <translation>MR</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Викликати з пам’яті</translation>
    </message>
    <message>
        <source>Show the number in the memory (Ctrl+R)</source>
        <translation>Показати число з пам’яті (Ctrl+R)</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Memory store</source>
        <translation>Зберегти в пам’яті</translation>
    </message>
    <message>
        <source>Store the number shown in the memory (Ctrl+M)</source>
        <translation>Зберегти показане число в пам’яті (Ctrl+M)</translation>
    </message>
    <message>
        <source>M+</source>
        <translation>M+</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>Додати до пам’яті</translation>
    </message>
    <message>
        <source>Add the number shown to the memory (Ctrl+P)</source>
        <translation>Додати показане число до пам’яті (Ctrl+P)</translation>
    </message>
    <message>
        <source>±</source>
        <translation>±</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Змінити знак</translation>
    </message>
    <message>
        <source>Change the sign (F9)</source>
        <translation>Змінити знак (F9)</translation>
    </message>
    <message>
        <source>÷</source>
        <translation>÷</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Поділити</translation>
    </message>
    <message>
        <source>Divide (/)</source>
        <translation>Поділити (/)</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Помножити</translation>
    </message>
    <message>
        <source>Multiply (*)</source>
        <translation>Помножити (*)</translation>
    </message>
    <message>
        <source>−</source>
        <translation>−</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Відняти</translation>
    </message>
    <message>
        <source>Subtract (-)</source>
        <translation>Відняти (-)</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Add (+)</source>
        <translation>Додати (+)</translation>
    </message>
    <message>
        <source>√</source>
        <translation>√</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Квадратний корінь</translation>
    </message>
    <message>
        <source>Square root (@)</source>
        <translation>Квадратний корінь (@)</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Відсоток</translation>
    </message>
    <message>
        <source>Percent: after + or − that percentage of the first number (%)</source>
        <translation>Відсоток: після + або − стільки відсотків від першого числа (%)</translation>
    </message>
    <message>
        <source>1/x</source>
        <translation>1/x</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Обернене число</translation>
    </message>
    <message>
        <source>Reciprocal (R)</source>
        <translation>Обернене число (R)</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Дорівнює</translation>
    </message>
    <message>
        <source>Equals (Enter or =)</source>
        <translation>Дорівнює (Enter або =)</translation>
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
        <translation>Видалити останню введену цифру (Backspace)</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Очистити введення</translation>
    </message>
    <message>
        <source>Clear the number shown (Delete)</source>
        <translation>Очистити показане число (Delete)</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити все</translation>
    </message>
    <message>
        <source>Clear the calculation (Esc)</source>
        <translation>Очистити обчислення (Esc)</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Дисплей</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Memory in use</source>
        <translation>Пам’ять зайнята</translation>
    </message>
    <message>
        <source>The memory holds a number</source>
        <translation>У пам’яті є число</translation>
    </message>
    <message>
        <source>Digit %1</source>
        <translation>Цифра %1</translation>
    </message>
    <message>
        <source>Digit %1 (%1)</source>
        <translation>Цифра %1 (%1)</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Десятковий роздільник</translation>
    </message>
    <message>
        <source>Decimal separator (%1 or .)</source>
        <translation>Десятковий роздільник (%1 або .)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the calculator and keep the number shown</source>
        <translation>Закрити калькулятор і залишити показане число</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Close the calculator</source>
        <translation>Закрити калькулятор</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копіювати</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Вставити</translation>
    </message>
    <message>
        <source>Memory empty</source>
        <translation>Пам’ять порожня</translation>
    </message>
</context>
<context>
    <name>CalculatorEngine</name>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
</context>
<context>
    <name>CurrencyEdit</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копіювати</translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <source>(none)</source>
        <translation>(немає)</translation>
    </message>
</context>
<context>
    <name>EarningsChain</name>
    <message>
        <source>Floating point overflow</source>
        <translation>Переповнення під час обчислень з рухомою комою</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Неприпустима операція з рухомою комою</translation>
    </message>
</context>
<context>
    <name>GuardedHandler</name>
    <message>
        <source>Unknown error</source>
        <translation>Невідома помилка</translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Today: %1</source>
        <translation>Сьогодні: %1</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Попередній місяць</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Наступний місяць</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сьогодні</translation>
    </message>
    <message>
        <source>Outside this month</source>
        <translation>Поза цим місяцем</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Тиждень %1</translation>
    </message>
</context>
<context>
    <name>NoDisplayNotice</name>
    <message>
        <source>DISPLAY and WAYLAND_DISPLAY are not set</source>
        <translation>змінні DISPLAY і WAYLAND_DISPLAY не задано</translation>
    </message>
    <message>
        <source>DISPLAY=%1 does not answer</source>
        <translation>DISPLAY=%1 не відповідає</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY=%1 does not answer</source>
        <translation>WAYLAND_DISPLAY=%1 не відповідає</translation>
    </message>
    <message>
        <source>DISPLAY=%1 and WAYLAND_DISPLAY=%2 do not answer</source>
        <translation>DISPLAY=%1 і WAYLAND_DISPLAY=%2 не відповідають</translation>
    </message>
    <message>
        <source>%1: cannot open a display: no X11 or Wayland desktop is reachable (%2)</source>
        <extracomment>%1 is the program&apos;s command name, %2 the cause.</extracomment>
        <translation>%1: не вдається відкрити дисплей: немає доступної стільниці X11 або Wayland (%2)</translation>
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
        <translation>Про Hourwise</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версія %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Hourwise developers</source>
        <translation>© 2026 Розробники Hourwise</translation>
    </message>
    <message>
        <source>Contact info:</source>
        <translation>Контакти:</translation>
    </message>
    <message>
        <source>Website: </source>
        <translation>Сайт: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hourwise icon: a pile of gold coins</source>
        <translation>Значок Hourwise: купка золотих монет</translation>
    </message>
</context>
<context>
    <name>TfrmCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>Календар</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Сьогодні</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Go to date:</source>
        <translation>Перейти до:</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Start time of working hours cannot be the same or above its end time.</source>
        <translation>Початок робочого дня має бути раніше за його кінець.</translation>
    </message>
    <message>
        <source>End time of work hours cannot be the same or below its start time.</source>
        <translation>Кінець робочого дня має бути пізніше за його початок.</translation>
    </message>
    <message>
        <source>Start time of overtime cannot be earlier than the end time of work hours.</source>
        <translation>Надурочна робота не може починатися раніше кінця робочого дня.</translation>
    </message>
    <message>
        <source>Start time of overtime cannot be the same or above its end time.</source>
        <translation>Початок надурочної роботи має бути раніше за її кінець.</translation>
    </message>
    <message>
        <source>End time of overtime cannot be the same or below its start time.</source>
        <translation>Кінець надурочної роботи має бути пізніше за її початок.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Переповнення під час обчислень з рухомою комою</translation>
    </message>
    <message>
        <source> Work Hours </source>
        <translation> Робочий час </translation>
    </message>
    <message>
        <source> Rates </source>
        <translation> Ставки </translation>
    </message>
    <message>
        <source> Salary Calculation </source>
        <translation> Розрахунок зарплати </translation>
    </message>
    <message>
        <source>Work hours:</source>
        <translation>Робочий час:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>до</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>год</translation>
    </message>
    <message>
        <source>Salary rate:</source>
        <translation>Ставка:</translation>
    </message>
    <message>
        <source>Overtime rate:</source>
        <translation>Надурочні:</translation>
    </message>
    <message>
        <source>per hour</source>
        <translation>за годину</translation>
    </message>
    <message>
        <source>Salary calculation for 1 day:</source>
        <translation>Зарплата за 1 день:</translation>
    </message>
    <message>
        <source>Gross income:</source>
        <translation>Нараховано:</translation>
    </message>
    <message>
        <source>Tax rate:</source>
        <translation>Податок:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Tax deduction:</source>
        <translation>Утримано:</translation>
    </message>
    <message>
        <source>Net income:</source>
        <translation>До виплати:</translation>
    </message>
    <message>
        <source>Salary calculation for</source>
        <translation>Зарплата за</translation>
    </message>
    <message>
        <source>working days:</source>
        <translation>робочих днів:</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
    <message>
        <source>Overtime:</source>
        <translation>Надурочні:</translation>
    </message>
    <message>
        <source>&amp;Reset All</source>
        <translation>&amp;Скинути все</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Календар</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Про програму</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Вихід</translation>
    </message>
    <message>
        <source>Start of work</source>
        <translation>Початок роботи</translation>
    </message>
    <message>
        <source>End of work</source>
        <translation>Кінець роботи</translation>
    </message>
    <message>
        <source>Work hours</source>
        <translation>Години роботи</translation>
    </message>
    <message>
        <source>Overtime</source>
        <translation>Надурочна робота</translation>
    </message>
    <message>
        <source>Start of overtime</source>
        <translation>Початок надурочної роботи</translation>
    </message>
    <message>
        <source>End of overtime</source>
        <translation>Кінець надурочної роботи</translation>
    </message>
    <message>
        <source>Overtime hours</source>
        <translation>Надурочні години</translation>
    </message>
    <message>
        <source>Salary rate per hour</source>
        <translation>Ставка за годину</translation>
    </message>
    <message>
        <source>Overtime rate per hour</source>
        <translation>Ставка за надурочну годину</translation>
    </message>
    <message>
        <source>Tax rate, one day</source>
        <translation>Ставка податку за день</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>Робочі дні</translation>
    </message>
    <message>
        <source>Tax rate, working days</source>
        <translation>Ставка податку за робочі дні</translation>
    </message>
    <message>
        <source>Gross income, one day</source>
        <translation>Нараховано за день</translation>
    </message>
    <message>
        <source>Tax deduction, one day</source>
        <translation>Утримано за день</translation>
    </message>
    <message>
        <source>Net income, one day</source>
        <translation>До виплати за день</translation>
    </message>
    <message>
        <source>Gross income, working days</source>
        <translation>Нараховано за робочі дні</translation>
    </message>
    <message>
        <source>Tax deduction, working days</source>
        <translation>Утримано за робочі дні</translation>
    </message>
    <message>
        <source>Net income, working days</source>
        <translation>До виплати за робочі дні</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Скинути все</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Works out the pay for a day and for a number of working days.</source>
        <translation>Розраховує заробіток за день і за кілька робочих днів.</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
</context>
</TS>
