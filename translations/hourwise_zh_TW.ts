<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>Calculator</name>
    <message>
        <source>Calculator</source>
        <translation>計算機</translation>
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
        <translation>清除記憶體</translation>
    </message>
    <message>
        <source>Clear the memory (Ctrl+L)</source>
        <translation>清除記憶體中的數字 (Ctrl+L)</translation>
    </message>
    <message>
        <source>MR</source>
        <translation>MR</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>記憶體回復</translation>
    </message>
    <message>
        <source>Show the number in the memory (Ctrl+R)</source>
        <translation>顯示記憶體中的數字 (Ctrl+R)</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Memory store</source>
        <translation>記憶體儲存</translation>
    </message>
    <message>
        <source>Store the number shown in the memory (Ctrl+M)</source>
        <translation>將顯示的數字存入記憶體 (Ctrl+M)</translation>
    </message>
    <message>
        <source>M+</source>
        <translation>M+</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>記憶體加</translation>
    </message>
    <message>
        <source>Add the number shown to the memory (Ctrl+P)</source>
        <translation>將顯示的數字加到記憶體 (Ctrl+P)</translation>
    </message>
    <message>
        <source>±</source>
        <translation>±</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>正負號</translation>
    </message>
    <message>
        <source>Change the sign (F9)</source>
        <translation>切換正負號 (F9)</translation>
    </message>
    <message>
        <source>÷</source>
        <translation>÷</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>除以</translation>
    </message>
    <message>
        <source>Divide (/)</source>
        <translation>除以 (/)</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>乘以</translation>
    </message>
    <message>
        <source>Multiply (*)</source>
        <translation>乘以 (*)</translation>
    </message>
    <message>
        <source>−</source>
        <translation>−</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>減</translation>
    </message>
    <message>
        <source>Subtract (-)</source>
        <translation>減 (-)</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>加</translation>
    </message>
    <message>
        <source>Add (+)</source>
        <translation>加 (+)</translation>
    </message>
    <message>
        <source>√</source>
        <translation>√</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>平方根</translation>
    </message>
    <message>
        <source>Square root (@)</source>
        <translation>平方根 (@)</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>Percent: after + or − that percentage of the first number (%)</source>
        <translation>百分比：在 + 或 − 之後，取第一個數的該百分比 (%)</translation>
    </message>
    <message>
        <source>1/x</source>
        <translation>1/x</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>倒數</translation>
    </message>
    <message>
        <source>Reciprocal (R)</source>
        <translation>倒數 (R)</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>等於</translation>
    </message>
    <message>
        <source>Equals (Enter or =)</source>
        <translation>等於 (Enter 或 =)</translation>
    </message>
    <message>
        <source>←</source>
        <translation>←</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>退格</translation>
    </message>
    <message>
        <source>Delete the last digit typed (Backspace)</source>
        <translation>刪除最後輸入的一位數字 (Backspace)</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>清除輸入</translation>
    </message>
    <message>
        <source>Clear the number shown (Delete)</source>
        <translation>清除顯示的數字 (Delete)</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Clear the calculation (Esc)</source>
        <translation>清除整個計算 (Esc)</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>計算機</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>顯示幕</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Memory in use</source>
        <translation>記憶體中有數字</translation>
    </message>
    <message>
        <source>The memory holds a number</source>
        <translation>記憶體中存有一個數字</translation>
    </message>
    <message>
        <source>Digit %1</source>
        <translation>數字 %1</translation>
    </message>
    <message>
        <source>Digit %1 (%1)</source>
        <translation>數字 %1 (%1)</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>小數點</translation>
    </message>
    <message>
        <source>Decimal separator (%1 or .)</source>
        <translation>小數點 (%1 或 .)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Close the calculator and keep the number shown</source>
        <translation>關閉計算機並保留顯示的數字</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close the calculator</source>
        <translation>關閉計算機</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>複製(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼上(&amp;P)</translation>
    </message>
    <message>
        <source>Memory empty</source>
        <translation>記憶體中沒有數字</translation>
    </message>
</context>
<context>
    <name>CalculatorEngine</name>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
</context>
<context>
    <name>CurrencyEdit</name>
    <message>
        <source>&amp;Copy</source>
        <translation>複製(&amp;C)</translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <source>(none)</source>
        <translation>（無）</translation>
    </message>
</context>
<context>
    <name>EarningsChain</name>
    <message>
        <source>Floating point overflow</source>
        <translation>浮點數溢位</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>無效的浮點數運算</translation>
    </message>
</context>
<context>
    <name>GuardedHandler</name>
    <message>
        <source>Unknown error</source>
        <translation>未知的錯誤</translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Today: %1</source>
        <translation>今天：%1</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>上個月</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>下個月</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Outside this month</source>
        <translation>不在本月</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>第 %1 週</translation>
    </message>
</context>
<context>
    <name>NoDisplayNotice</name>
    <message>
        <source>DISPLAY and WAYLAND_DISPLAY are not set</source>
        <translation>未設定 DISPLAY 和 WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>DISPLAY=%1 does not answer</source>
        <translation>DISPLAY=%1 沒有回應</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY=%1 does not answer</source>
        <translation>WAYLAND_DISPLAY=%1 沒有回應</translation>
    </message>
    <message>
        <source>DISPLAY=%1 and WAYLAND_DISPLAY=%2 do not answer</source>
        <translation>DISPLAY=%1 和 WAYLAND_DISPLAY=%2 都沒有回應</translation>
    </message>
    <message>
        <source>%1: cannot open a display: no X11 or Wayland desktop is reachable (%2)</source>
        <extracomment>%1 is the program&apos;s command name, %2 the cause.</extracomment>
        <translation>%1：無法開啟顯示器：無法連線到任何 X11 或 Wayland 桌面（%2）</translation>
    </message>
</context>
<context>
    <name>SpokenResults</name>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>關於 Hourwise</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Hourwise developers</source>
        <translation>版權所有 © 2026 Hourwise 開發者</translation>
    </message>
    <message>
        <source>Contact info:</source>
        <translation>聯絡方式：</translation>
    </message>
    <message>
        <source>Website: </source>
        <translation>網站： </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Hourwise icon: a pile of gold coins</source>
        <translation>Hourwise 圖示：一堆金幣</translation>
    </message>
</context>
<context>
    <name>TfrmCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>日曆</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>今天(&amp;T)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Go to date:</source>
        <translation>前往日期：</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Start time of working hours cannot be the same or above its end time.</source>
        <translation>上班時間必須早於下班時間。</translation>
    </message>
    <message>
        <source>End time of work hours cannot be the same or below its start time.</source>
        <translation>下班時間必須晚於上班時間。</translation>
    </message>
    <message>
        <source>Start time of overtime cannot be earlier than the end time of work hours.</source>
        <translation>加班不能在下班之前開始。</translation>
    </message>
    <message>
        <source>Start time of overtime cannot be the same or above its end time.</source>
        <translation>加班開始時間必須早於加班結束時間。</translation>
    </message>
    <message>
        <source>End time of overtime cannot be the same or below its start time.</source>
        <translation>加班結束時間必須晚於加班開始時間。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>浮點數溢位</translation>
    </message>
    <message>
        <source> Work Hours </source>
        <translation> 工作時間 </translation>
    </message>
    <message>
        <source> Rates </source>
        <translation> 時薪 </translation>
    </message>
    <message>
        <source> Salary Calculation </source>
        <translation> 薪資計算 </translation>
    </message>
    <message>
        <source>Work hours:</source>
        <translation>工作時間：</translation>
    </message>
    <message>
        <source>to</source>
        <translation>至</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>小時</translation>
    </message>
    <message>
        <source>Salary rate:</source>
        <translation>薪資：</translation>
    </message>
    <message>
        <source>Overtime rate:</source>
        <translation>加班費：</translation>
    </message>
    <message>
        <source>per hour</source>
        <translation>每小時</translation>
    </message>
    <message>
        <source>Salary calculation for 1 day:</source>
        <translation>薪資計算，1 天：</translation>
    </message>
    <message>
        <source>Gross income:</source>
        <translation>應發薪資：</translation>
    </message>
    <message>
        <source>Tax rate:</source>
        <translation>稅率：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Tax deduction:</source>
        <translation>扣繳稅額：</translation>
    </message>
    <message>
        <source>Net income:</source>
        <translation>實發薪資：</translation>
    </message>
    <message>
        <source>Salary calculation for</source>
        <translation>薪資計算，共</translation>
    </message>
    <message>
        <source>working days:</source>
        <translation>個工作天：</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
    <message>
        <source>Overtime:</source>
        <translation>加班：</translation>
    </message>
    <message>
        <source>&amp;Reset All</source>
        <translation>全部重設(&amp;R)</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>計算機</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日曆</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>關於(&amp;A)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <source>Start of work</source>
        <translation>上班時間</translation>
    </message>
    <message>
        <source>End of work</source>
        <translation>下班時間</translation>
    </message>
    <message>
        <source>Work hours</source>
        <translation>工作時數</translation>
    </message>
    <message>
        <source>Overtime</source>
        <translation>加班</translation>
    </message>
    <message>
        <source>Start of overtime</source>
        <translation>加班開始時間</translation>
    </message>
    <message>
        <source>End of overtime</source>
        <translation>加班結束時間</translation>
    </message>
    <message>
        <source>Overtime hours</source>
        <translation>加班時數</translation>
    </message>
    <message>
        <source>Salary rate per hour</source>
        <translation>每小時薪資</translation>
    </message>
    <message>
        <source>Overtime rate per hour</source>
        <translation>每小時加班費</translation>
    </message>
    <message>
        <source>Tax rate, one day</source>
        <translation>一天的稅率</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>工作天數</translation>
    </message>
    <message>
        <source>Tax rate, working days</source>
        <translation>所有工作天的稅率</translation>
    </message>
    <message>
        <source>Gross income, one day</source>
        <translation>一天的應發薪資</translation>
    </message>
    <message>
        <source>Tax deduction, one day</source>
        <translation>一天的扣繳稅額</translation>
    </message>
    <message>
        <source>Net income, one day</source>
        <translation>一天的實發薪資</translation>
    </message>
    <message>
        <source>Gross income, working days</source>
        <translation>所有工作天的應發薪資</translation>
    </message>
    <message>
        <source>Tax deduction, working days</source>
        <translation>所有工作天的扣繳稅額</translation>
    </message>
    <message>
        <source>Net income, working days</source>
        <translation>所有工作天的實發薪資</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>全部重設</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Works out the pay for a day and for a number of working days.</source>
        <translation>計算一天及若干工作天的薪資。</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
</context>
</TS>
