# cmake -DFILE=<setup program> -DBUDGET=<bytes> -P setup_size.cmake
#
# The setup program's size and its ratio to the budget that a download on a
# slow line allows; over the budget, it fails.
foreach(variable FILE BUDGET)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "${variable} is not set")
    endif()
endforeach()
file(SIZE "${FILE}" bytes)
math(EXPR kibibytes "(${bytes} + 512) / 1024")
math(EXPR budget_kibibytes "${BUDGET} / 1024")
# Three decimals of the ratio, in integer arithmetic.
math(EXPR thousandths "(${bytes} * 1000 + ${BUDGET} / 2) / ${BUDGET}")
math(EXPR whole "${thousandths} / 1000")
math(EXPR fraction "${thousandths} % 1000")
string(LENGTH "${fraction}" digits)
while(digits LESS 3)
    string(PREPEND fraction "0")
    math(EXPR digits "${digits} + 1")
endwhile()
get_filename_component(name "${FILE}" NAME)
message("${name}: ${bytes} bytes (${kibibytes} KiB) / budget ${BUDGET} bytes (${budget_kibibytes} KiB) = ${whole}.${fraction}x (target <= 1.000x)")
if(bytes GREATER BUDGET)
    message(FATAL_ERROR "${name} is over its budget")
endif()
