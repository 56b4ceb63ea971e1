"""A design's latency as its folder's design.txt gives it: an integer expression in Python's
syntax over the design's parameters, evaluated with nothing else of Python. Standard library only;
the flow reads design.txt with it, and the Python package sine_rom_gen carries a copy of it."""
import ast


class ExpressionError(ValueError):
    pass


def latency(defaults, expression, params=()):
    """The value of expression with the parameters (NAME, VALUE pairs or a dict) over defaults."""
    values = {**dict(defaults), **dict(params)}
    return _evaluate(ast.parse(expression, mode="eval").body, {n: _integer(v) for n, v in values.items()})


def _integer(value):
    try:
        return int(str(value), 10)
    except ValueError:
        raise ExpressionError(f"a latency takes decimal parameters, not {value}") from None


_OPERATORS = {ast.Add: lambda a, b: a + b, ast.Sub: lambda a, b: a - b, ast.Mult: lambda a, b: a * b,
              ast.FloorDiv: lambda a, b: a // b, ast.Mod: lambda a, b: a % b, ast.Eq: lambda a, b: a == b,
              ast.NotEq: lambda a, b: a != b, ast.Lt: lambda a, b: a < b, ast.LtE: lambda a, b: a <= b,
              ast.Gt: lambda a, b: a > b, ast.GtE: lambda a, b: a >= b}


def _evaluate(node, names):
    """An integer expression of a latency line, over names: nothing else of Python runs."""
    if isinstance(node, ast.Constant) and type(node.value) is int:
        return node.value
    if isinstance(node, ast.Name):
        if node.id not in names:
            raise ExpressionError(f"a latency names {node.id}, which has no default")
        return names[node.id]
    if isinstance(node, ast.BinOp) and type(node.op) in _OPERATORS:
        return _OPERATORS[type(node.op)](_evaluate(node.left, names), _evaluate(node.right, names))
    if isinstance(node, ast.Compare) and len(node.ops) == 1 and type(node.ops[0]) in _OPERATORS:
        return int(_OPERATORS[type(node.ops[0])](_evaluate(node.left, names), _evaluate(node.comparators[0], names)))
    if isinstance(node, ast.IfExp):
        return _evaluate(node.body if _evaluate(node.test, names) else node.orelse, names)
    if isinstance(node, ast.BoolOp):
        values = [_evaluate(v, names) for v in node.values]
        return int(all(values) if isinstance(node.op, ast.And) else any(values))
    if isinstance(node, ast.UnaryOp) and isinstance(node.op, (ast.USub, ast.Not)):
        value = _evaluate(node.operand, names)
        return -value if isinstance(node.op, ast.USub) else int(not value)
    raise ExpressionError(f"a latency is integers, names and + - * // % == != < <= > >= and or not if else, not {ast.dump(node)}")
