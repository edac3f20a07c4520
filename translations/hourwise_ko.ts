<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Calculator</name>
    <message>
        <source>Calculator</source>
        <translation>계산기</translation>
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
        <translation>메모리 지우기</translation>
    </message>
    <message>
        <source>Clear the memory (Ctrl+L)</source>
        <translation>메모리를 지웁니다 (Ctrl+L)</translation>
    </message>
    <message>
        <source>MR</source>
        <translation>MR</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>메모리 불러오기</translation>
    </message>
    <message>
        <source>Show the number in the memory (Ctrl+R)</source>
        <translation>메모리에 있는 수를 표시합니다 (Ctrl+R)</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Memory store</source>
        <translation>메모리 저장</translation>
    </message>
    <message>
        <source>Store the number shown in the memory (Ctrl+M)</source>
        <translation>표시된 수를 메모리에 저장합니다 (Ctrl+M)</translation>
    </message>
    <message>
        <source>M+</source>
        <translation>M+</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>메모리 더하기</translation>
    </message>
    <message>
        <source>Add the number shown to the memory (Ctrl+P)</source>
        <translation>표시된 수를 메모리에 더합니다 (Ctrl+P)</translation>
    </message>
    <message>
        <source>±</source>
        <translation>±</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>부호 바꾸기</translation>
    </message>
    <message>
        <source>Change the sign (F9)</source>
        <translation>부호를 바꿉니다 (F9)</translation>
    </message>
    <message>
        <source>÷</source>
        <translation>÷</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>나누기</translation>
    </message>
    <message>
        <source>Divide (/)</source>
        <translation>나누기 (/)</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>곱하기</translation>
    </message>
    <message>
        <source>Multiply (*)</source>
        <translation>곱하기 (*)</translation>
    </message>
    <message>
        <source>−</source>
        <translation>−</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>빼기</translation>
    </message>
    <message>
        <source>Subtract (-)</source>
        <translation>빼기 (-)</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>더하기</translation>
    </message>
    <message>
        <source>Add (+)</source>
        <translation>더하기 (+)</translation>
    </message>
    <message>
        <source>√</source>
        <translation>√</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>제곱근</translation>
    </message>
    <message>
        <source>Square root (@)</source>
        <translation>제곱근 (@)</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>퍼센트</translation>
    </message>
    <message>
        <source>Percent: after + or − that percentage of the first number (%)</source>
        <translation>퍼센트: + 또는 − 다음에는 첫 번째 수의 그 퍼센트 (%)</translation>
    </message>
    <message>
        <source>1/x</source>
        <translation>1/x</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>역수</translation>
    </message>
    <message>
        <source>Reciprocal (R)</source>
        <translation>역수 (R)</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>같음</translation>
    </message>
    <message>
        <source>Equals (Enter or =)</source>
        <translation>같음 (Enter 또는 =)</translation>
    </message>
    <message>
        <source>←</source>
        <translation>←</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>백스페이스</translation>
    </message>
    <message>
        <source>Delete the last digit typed (Backspace)</source>
        <translation>마지막으로 입력한 숫자를 지웁니다 (Backspace)</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>입력 지우기</translation>
    </message>
    <message>
        <source>Clear the number shown (Delete)</source>
        <translation>표시된 수를 지웁니다 (Delete)</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Clear the calculation (Esc)</source>
        <translation>계산을 모두 지웁니다 (Esc)</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>계산기</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>표시창</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Memory in use</source>
        <translation>메모리 사용 중</translation>
    </message>
    <message>
        <source>The memory holds a number</source>
        <translation>메모리에 수가 저장되어 있습니다</translation>
    </message>
    <message>
        <source>Digit %1</source>
        <translation>숫자 %1</translation>
    </message>
    <message>
        <source>Digit %1 (%1)</source>
        <translation>숫자 %1 (%1)</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>소수점</translation>
    </message>
    <message>
        <source>Decimal separator (%1 or .)</source>
        <translation>소수점 (%1 또는 .)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Close the calculator and keep the number shown</source>
        <translation>계산기를 닫고 표시된 수를 유지합니다</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Close the calculator</source>
        <translation>계산기를 닫습니다</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>복사(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>붙여넣기(&amp;P)</translation>
    </message>
    <message>
        <source>Memory empty</source>
        <translation>메모리 비어 있음</translation>
    </message>
</context>
<context>
    <name>CalculatorEngine</name>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
</context>
<context>
    <name>CurrencyEdit</name>
    <message>
        <source>&amp;Copy</source>
        <translation>복사(&amp;C)</translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <source>(none)</source>
        <translation>(없음)</translation>
    </message>
</context>
<context>
    <name>EarningsChain</name>
    <message>
        <source>Floating point overflow</source>
        <translation>부동 소수점 오버플로</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>잘못된 부동 소수점 연산</translation>
    </message>
</context>
<context>
    <name>GuardedHandler</name>
    <message>
        <source>Unknown error</source>
        <translation>알 수 없는 오류</translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Today: %1</source>
        <translation>오늘: %1</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>이전 달</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>다음 달</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Outside this month</source>
        <translation>이번 달이 아님</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>%1주</translation>
    </message>
</context>
<context>
    <name>NoDisplayNotice</name>
    <message>
        <source>DISPLAY and WAYLAND_DISPLAY are not set</source>
        <translation>DISPLAY와 WAYLAND_DISPLAY가 설정되지 않았습니다</translation>
    </message>
    <message>
        <source>DISPLAY=%1 does not answer</source>
        <translation>DISPLAY=%1이(가) 응답하지 않습니다</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY=%1 does not answer</source>
        <translation>WAYLAND_DISPLAY=%1이(가) 응답하지 않습니다</translation>
    </message>
    <message>
        <source>DISPLAY=%1 and WAYLAND_DISPLAY=%2 do not answer</source>
        <translation>DISPLAY=%1 및 WAYLAND_DISPLAY=%2이(가) 응답하지 않습니다</translation>
    </message>
    <message>
        <source>%1: cannot open a display: no X11 or Wayland desktop is reachable (%2)</source>
        <extracomment>%1 is the program&apos;s command name, %2 the cause.</extracomment>
        <translation>%1: 디스플레이를 열 수 없습니다: 연결할 수 있는 X11 또는 Wayland 데스크톱이 없습니다 (%2)</translation>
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
        <translation>Hourwise 정보</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Hourwise developers</source>
        <translation>Copyright © 2026 Hourwise 개발자</translation>
    </message>
    <message>
        <source>Contact info:</source>
        <translation>연락처:</translation>
    </message>
    <message>
        <source>Website: </source>
        <translation>웹사이트: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Hourwise icon: a pile of gold coins</source>
        <translation>Hourwise 아이콘: 금화 더미</translation>
    </message>
</context>
<context>
    <name>TfrmCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>달력</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>오늘(&amp;T)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Go to date:</source>
        <translation>이동할 날짜:</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Start time of working hours cannot be the same or above its end time.</source>
        <translation>근무 시작 시각은 종료 시각보다 빨라야 합니다.</translation>
    </message>
    <message>
        <source>End time of work hours cannot be the same or below its start time.</source>
        <translation>근무 종료 시각은 시작 시각보다 늦어야 합니다.</translation>
    </message>
    <message>
        <source>Start time of overtime cannot be earlier than the end time of work hours.</source>
        <translation>초과 근무는 근무 종료 시각보다 일찍 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Start time of overtime cannot be the same or above its end time.</source>
        <translation>초과 근무 시작 시각은 종료 시각보다 빨라야 합니다.</translation>
    </message>
    <message>
        <source>End time of overtime cannot be the same or below its start time.</source>
        <translation>초과 근무 종료 시각은 시작 시각보다 늦어야 합니다.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>부동 소수점 오버플로</translation>
    </message>
    <message>
        <source> Work Hours </source>
        <translation> 근무 시간 </translation>
    </message>
    <message>
        <source> Rates </source>
        <translation> 시급 </translation>
    </message>
    <message>
        <source> Salary Calculation </source>
        <translation> 급여 계산 </translation>
    </message>
    <message>
        <source>Work hours:</source>
        <translation>근무 시간:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>~</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Salary rate:</source>
        <translation>임금:</translation>
    </message>
    <message>
        <source>Overtime rate:</source>
        <translation>연장 수당:</translation>
    </message>
    <message>
        <source>per hour</source>
        <translation>시간당</translation>
    </message>
    <message>
        <source>Salary calculation for 1 day:</source>
        <translation>1일 급여 계산:</translation>
    </message>
    <message>
        <source>Gross income:</source>
        <translation>총지급액:</translation>
    </message>
    <message>
        <source>Tax rate:</source>
        <translation>세율:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Tax deduction:</source>
        <translation>공제 세액:</translation>
    </message>
    <message>
        <source>Net income:</source>
        <translation>실수령액:</translation>
    </message>
    <message>
        <source>Salary calculation for</source>
        <translation>근무일수</translation>
    </message>
    <message>
        <source>working days:</source>
        <translation>일 급여 계산:</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
    <message>
        <source>Overtime:</source>
        <translation>초과 근무:</translation>
    </message>
    <message>
        <source>&amp;Reset All</source>
        <translation>모두 초기화(&amp;R)</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>계산기</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>달력</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>정보(&amp;A)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>Start of work</source>
        <translation>근무 시작 시각</translation>
    </message>
    <message>
        <source>End of work</source>
        <translation>근무 종료 시각</translation>
    </message>
    <message>
        <source>Work hours</source>
        <translation>근무 시간 수</translation>
    </message>
    <message>
        <source>Overtime</source>
        <translation>초과 근무</translation>
    </message>
    <message>
        <source>Start of overtime</source>
        <translation>초과 근무 시작 시각</translation>
    </message>
    <message>
        <source>End of overtime</source>
        <translation>초과 근무 종료 시각</translation>
    </message>
    <message>
        <source>Overtime hours</source>
        <translation>초과 근무 시간 수</translation>
    </message>
    <message>
        <source>Salary rate per hour</source>
        <translation>시간당 임금</translation>
    </message>
    <message>
        <source>Overtime rate per hour</source>
        <translation>시간당 연장 수당</translation>
    </message>
    <message>
        <source>Tax rate, one day</source>
        <translation>1일 세율</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>근무일수</translation>
    </message>
    <message>
        <source>Tax rate, working days</source>
        <translation>근무일 전체 세율</translation>
    </message>
    <message>
        <source>Gross income, one day</source>
        <translation>1일 총지급액</translation>
    </message>
    <message>
        <source>Tax deduction, one day</source>
        <translation>1일 공제 세액</translation>
    </message>
    <message>
        <source>Net income, one day</source>
        <translation>1일 실수령액</translation>
    </message>
    <message>
        <source>Gross income, working days</source>
        <translation>근무일 전체 총지급액</translation>
    </message>
    <message>
        <source>Tax deduction, working days</source>
        <translation>근무일 전체 공제 세액</translation>
    </message>
    <message>
        <source>Net income, working days</source>
        <translation>근무일 전체 실수령액</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>모두 초기화</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>끝내기</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Works out the pay for a day and for a number of working days.</source>
        <translation>하루와 여러 근무일의 급여를 계산합니다.</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
</context>
</TS>
