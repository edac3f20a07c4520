<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>Calculator</name>
    <message>
        <source>Calculator</source>
        <translation>Máy tính</translation>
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
        <translation>Xóa bộ nhớ</translation>
    </message>
    <message>
        <source>Clear the memory (Ctrl+L)</source>
        <translation>Xóa bộ nhớ (Ctrl+L)</translation>
    </message>
    <message>
        <source>MR</source>
        <translation>MR</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Gọi lại bộ nhớ</translation>
    </message>
    <message>
        <source>Show the number in the memory (Ctrl+R)</source>
        <translation>Hiện số trong bộ nhớ (Ctrl+R)</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Memory store</source>
        <translation>Lưu vào bộ nhớ</translation>
    </message>
    <message>
        <source>Store the number shown in the memory (Ctrl+M)</source>
        <translation>Lưu số đang hiện vào bộ nhớ (Ctrl+M)</translation>
    </message>
    <message>
        <source>M+</source>
        <translation>M+</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>Cộng vào bộ nhớ</translation>
    </message>
    <message>
        <source>Add the number shown to the memory (Ctrl+P)</source>
        <translation>Cộng số đang hiện vào bộ nhớ (Ctrl+P)</translation>
    </message>
    <message>
        <source>±</source>
        <translation>±</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Đổi dấu</translation>
    </message>
    <message>
        <source>Change the sign (F9)</source>
        <translation>Đổi dấu (F9)</translation>
    </message>
    <message>
        <source>÷</source>
        <translation>÷</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Chia</translation>
    </message>
    <message>
        <source>Divide (/)</source>
        <translation>Chia (/)</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Nhân</translation>
    </message>
    <message>
        <source>Multiply (*)</source>
        <translation>Nhân (*)</translation>
    </message>
    <message>
        <source>−</source>
        <translation>−</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Trừ</translation>
    </message>
    <message>
        <source>Subtract (-)</source>
        <translation>Trừ (-)</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Cộng</translation>
    </message>
    <message>
        <source>Add (+)</source>
        <translation>Cộng (+)</translation>
    </message>
    <message>
        <source>√</source>
        <translation>√</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Căn bậc hai</translation>
    </message>
    <message>
        <source>Square root (@)</source>
        <translation>Căn bậc hai (@)</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Phần trăm</translation>
    </message>
    <message>
        <source>Percent: after + or − that percentage of the first number (%)</source>
        <translation>Phần trăm: sau + hoặc −, lấy chừng ấy phần trăm của số thứ nhất (%)</translation>
    </message>
    <message>
        <source>1/x</source>
        <translation>1/x</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Nghịch đảo</translation>
    </message>
    <message>
        <source>Reciprocal (R)</source>
        <translation>Nghịch đảo (R)</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Bằng</translation>
    </message>
    <message>
        <source>Equals (Enter or =)</source>
        <translation>Bằng (Enter hoặc =)</translation>
    </message>
    <message>
        <source>←</source>
        <translation>←</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Xóa lùi</translation>
    </message>
    <message>
        <source>Delete the last digit typed (Backspace)</source>
        <translation>Xóa chữ số vừa gõ (Backspace)</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Xóa mục nhập</translation>
    </message>
    <message>
        <source>Clear the number shown (Delete)</source>
        <translation>Xóa số đang hiện (Delete)</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Xóa tất cả</translation>
    </message>
    <message>
        <source>Clear the calculation (Esc)</source>
        <translation>Xóa phép tính (Esc)</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Máy tính</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Màn hình</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Memory in use</source>
        <translation>Bộ nhớ đang dùng</translation>
    </message>
    <message>
        <source>The memory holds a number</source>
        <translation>Bộ nhớ đang chứa một số</translation>
    </message>
    <message>
        <source>Digit %1</source>
        <translation>Chữ số %1</translation>
    </message>
    <message>
        <source>Digit %1 (%1)</source>
        <translation>Chữ số %1 (%1)</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Dấu thập phân</translation>
    </message>
    <message>
        <source>Decimal separator (%1 or .)</source>
        <translation>Dấu thập phân (%1 hoặc .)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the calculator and keep the number shown</source>
        <translation>Đóng máy tính và giữ số đang hiện</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Close the calculator</source>
        <translation>Đóng máy tính</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Sao chép</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Dán</translation>
    </message>
    <message>
        <source>Memory empty</source>
        <translation>Bộ nhớ trống</translation>
    </message>
</context>
<context>
    <name>CalculatorEngine</name>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
</context>
<context>
    <name>CurrencyEdit</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Sao chép</translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <source>(none)</source>
        <translation>(không có)</translation>
    </message>
</context>
<context>
    <name>EarningsChain</name>
    <message>
        <source>Floating point overflow</source>
        <translation>Tràn số dấu phẩy động</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Phép toán dấu phẩy động không hợp lệ</translation>
    </message>
</context>
<context>
    <name>GuardedHandler</name>
    <message>
        <source>Unknown error</source>
        <translation>Lỗi không xác định</translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Today: %1</source>
        <translation>Hôm nay: %1</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Tháng trước</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Tháng sau</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hôm nay</translation>
    </message>
    <message>
        <source>Outside this month</source>
        <translation>Ngoài tháng này</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Tuần %1</translation>
    </message>
</context>
<context>
    <name>NoDisplayNotice</name>
    <message>
        <source>DISPLAY and WAYLAND_DISPLAY are not set</source>
        <translation>DISPLAY và WAYLAND_DISPLAY chưa được đặt</translation>
    </message>
    <message>
        <source>DISPLAY=%1 does not answer</source>
        <translation>DISPLAY=%1 không phản hồi</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY=%1 does not answer</source>
        <translation>WAYLAND_DISPLAY=%1 không phản hồi</translation>
    </message>
    <message>
        <source>DISPLAY=%1 and WAYLAND_DISPLAY=%2 do not answer</source>
        <translation>DISPLAY=%1 và WAYLAND_DISPLAY=%2 không phản hồi</translation>
    </message>
    <message>
        <source>%1: cannot open a display: no X11 or Wayland desktop is reachable (%2)</source>
        <extracomment>%1 is the program&apos;s command name, %2 the cause.</extracomment>
        <translation>%1: không mở được màn hình: không kết nối được tới màn hình nền X11 hay Wayland nào (%2)</translation>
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
        <translation>Giới thiệu Hourwise</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Phiên bản %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Hourwise developers</source>
        <translation>Bản quyền © 2026 Các nhà phát triển Hourwise</translation>
    </message>
    <message>
        <source>Contact info:</source>
        <translation>Liên hệ:</translation>
    </message>
    <message>
        <source>Website: </source>
        <translation>Trang web: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hourwise icon: a pile of gold coins</source>
        <translation>Biểu tượng Hourwise: một chồng đồng tiền vàng</translation>
    </message>
</context>
<context>
    <name>TfrmCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>Lịch</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>Đ&amp;i</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Hôm nay</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Go to date:</source>
        <translation>Đến ngày:</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Start time of working hours cannot be the same or above its end time.</source>
        <translation>Giờ bắt đầu làm việc phải sớm hơn giờ kết thúc.</translation>
    </message>
    <message>
        <source>End time of work hours cannot be the same or below its start time.</source>
        <translation>Giờ kết thúc làm việc phải muộn hơn giờ bắt đầu.</translation>
    </message>
    <message>
        <source>Start time of overtime cannot be earlier than the end time of work hours.</source>
        <translation>Giờ làm thêm không thể bắt đầu trước khi hết giờ làm việc.</translation>
    </message>
    <message>
        <source>Start time of overtime cannot be the same or above its end time.</source>
        <translation>Giờ bắt đầu làm thêm phải sớm hơn giờ kết thúc làm thêm.</translation>
    </message>
    <message>
        <source>End time of overtime cannot be the same or below its start time.</source>
        <translation>Giờ kết thúc làm thêm phải muộn hơn giờ bắt đầu làm thêm.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Tràn số dấu phẩy động</translation>
    </message>
    <message>
        <source> Work Hours </source>
        <translation> Giờ làm việc </translation>
    </message>
    <message>
        <source> Rates </source>
        <translation> Mức lương </translation>
    </message>
    <message>
        <source> Salary Calculation </source>
        <translation> Tính lương </translation>
    </message>
    <message>
        <source>Work hours:</source>
        <translation>Giờ làm:</translation>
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
        <translation>giờ</translation>
    </message>
    <message>
        <source>Salary rate:</source>
        <translation>Lương:</translation>
    </message>
    <message>
        <source>Overtime rate:</source>
        <translation>Làm thêm:</translation>
    </message>
    <message>
        <source>per hour</source>
        <translation>mỗi giờ</translation>
    </message>
    <message>
        <source>Salary calculation for 1 day:</source>
        <translation>Tính lương cho 1 ngày:</translation>
    </message>
    <message>
        <source>Gross income:</source>
        <translation>Tổng lương:</translation>
    </message>
    <message>
        <source>Tax rate:</source>
        <translation>Thuế suất:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Tax deduction:</source>
        <translation>Tiền thuế:</translation>
    </message>
    <message>
        <source>Net income:</source>
        <translation>Thực lĩnh:</translation>
    </message>
    <message>
        <source>Salary calculation for</source>
        <translation>Tính lương cho</translation>
    </message>
    <message>
        <source>working days:</source>
        <translation>ngày làm việc:</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
    <message>
        <source>Overtime:</source>
        <translation>Làm thêm:</translation>
    </message>
    <message>
        <source>&amp;Reset All</source>
        <translation>Đặt &amp;lại tất cả</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Máy tính</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Lịch</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Giới thiệu</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Thoát</translation>
    </message>
    <message>
        <source>Start of work</source>
        <translation>Giờ bắt đầu làm việc</translation>
    </message>
    <message>
        <source>End of work</source>
        <translation>Giờ kết thúc làm việc</translation>
    </message>
    <message>
        <source>Work hours</source>
        <translation>Số giờ làm việc</translation>
    </message>
    <message>
        <source>Overtime</source>
        <translation>Làm thêm giờ</translation>
    </message>
    <message>
        <source>Start of overtime</source>
        <translation>Giờ bắt đầu làm thêm</translation>
    </message>
    <message>
        <source>End of overtime</source>
        <translation>Giờ kết thúc làm thêm</translation>
    </message>
    <message>
        <source>Overtime hours</source>
        <translation>Số giờ làm thêm</translation>
    </message>
    <message>
        <source>Salary rate per hour</source>
        <translation>Lương mỗi giờ</translation>
    </message>
    <message>
        <source>Overtime rate per hour</source>
        <translation>Lương làm thêm mỗi giờ</translation>
    </message>
    <message>
        <source>Tax rate, one day</source>
        <translation>Thuế suất, một ngày</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>Số ngày làm việc</translation>
    </message>
    <message>
        <source>Tax rate, working days</source>
        <translation>Thuế suất, các ngày làm việc</translation>
    </message>
    <message>
        <source>Gross income, one day</source>
        <translation>Tổng lương, một ngày</translation>
    </message>
    <message>
        <source>Tax deduction, one day</source>
        <translation>Tiền thuế, một ngày</translation>
    </message>
    <message>
        <source>Net income, one day</source>
        <translation>Thực lĩnh, một ngày</translation>
    </message>
    <message>
        <source>Gross income, working days</source>
        <translation>Tổng lương, các ngày làm việc</translation>
    </message>
    <message>
        <source>Tax deduction, working days</source>
        <translation>Tiền thuế, các ngày làm việc</translation>
    </message>
    <message>
        <source>Net income, working days</source>
        <translation>Thực lĩnh, các ngày làm việc</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Đặt lại tất cả</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Thoát</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Works out the pay for a day and for a number of working days.</source>
        <translation>Tính tiền lương cho một ngày và cho nhiều ngày làm việc.</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
</context>
</TS>
