% The module in a host that was written elsewhere, against that host's own matrix algebra.
1;

function expect_result(result, expected)
  assert(issparse(result) && isreal(result));
  assert(nzmax(result), numel(expected));
  assert(full(result), full(expected), 1e-12 * norm(expected, Inf));
end

function expect_error(identifier, message, nargout_asked, varargin)
  try
    [results{1:nargout_asked}] = trelvo(varargin{:});
  catch failure
    assert(failure.message, ['trelvo: ' message]);
    assert(failure.identifier, identifier);
    return
  end
  error('no error where one was expected: %s', message);
end

% None of the weights is symmetric, so that a transposed one shows.
N = 40; nx = 12; nu = 6;
randn('state', 1);
A = randn(nx) / 4; B = randn(nx, nu);
Q = randn(nx); QN = randn(nx); R = randn(nu); S = randn(nx, nu);
u = randn(N * nu, 1); x = randn(N * nx, 1); lam = randn(N * nx, 1); x0 = randn(nx, 1);
v = [u; x]; z = [v; lam];

I = eye(N);
next = diag(ones(N - 1, 1), 1);  % stage k + 1 of a sequence, in the rows of stage k
Gxu = kron(next, S);
Gxx = blkdiag(kron(eye(N - 1), Q), QN);
G = [kron(I, R), Gxu'; Gxu, Gxx];
Cu = kron(I, B);
Cx = kron(next', A) - eye(N * nx);
H = [G, [Cu, Cx]'; Cu, Cx, zeros(N * nx)];
Ax0 = [zeros(size(v)); A * x0; zeros((N - 1) * nx, 1)];

for form = {@full, @sparse}
  in = form{1};
  expect_result(trelvo('calcAB', in(A), in(B), in(u)), Cx \ (Cu * u));
  expect_result(trelvo('calcATQATS', in(A), Q, QN, in(x'), S, u), Cx' \ (Gxx * x + Gxu * u));
  expect_result(trelvo('calcGp', Q, QN, in(R), in(S), in(v)), G * v);
  expect_result(trelvo('calcHp', A, B, in(Q), QN, R, S, in(z')), H * z);
  expect_result(trelvo('calcGrad', A, B, Q, in(QN), R, S, z, in(x0)), H * z + Ax0);

  % A complex argument gives its real part, and a scalar fills its input.
  assert(trelvo('calcAB', in(A + 2i), B, u), trelvo('calcAB', A, B, u));
  assert(trelvo('calcAB', in(0), in(2), u), trelvo('calcAB', zeros(nx), 2 * ones(nx, nu), u));
end

% Octave keeps identity matrices and ranges in forms of their own.
assert(trelvo('calcAB', eye(nx), B, 1:240), trelvo('calcAB', full(eye(nx)), B, (1:240)'));

% With no result asked for there is still one, and its zeros keep their sign.
trelvo('calcAB');
assert(1 ./ full(ans), -Inf(480, 1));

id = 'Ortavi:RuntimeError';
for bad = {single(A), A > 0, sparse(A > 0), int32(A), {A}, struct('A', A), 'A', cat(3, A, A)}
  expect_error(id, '"from_mex" failed: Not a two-dimensional matrix of double precision.', ...
               1, 'calcAB', bad{1});
end
for bad = {[], zeros(12, 0), sparse(0, 0), A(:), B}
  expect_error(id, '"from_mex" failed: Dimension mismatch.', 1, 'calcAB', bad{1});
end
expect_error(id, 'Evaluation of "calcAB" failed. Too many input arguments (4, max 3)', ...
             2, 'calcAB', A, B, u, u);
expect_error(id, 'Evaluation of "calcGp" failed. Too many output arguments (2, max 1)', ...
             2, 'calcGp');
for bad = {{}, {5}, {{'calcAB'}}, {''}, {'calcATQATSx'}}
  expect_error('', ['First input should be a command string. Possible values: ' ...
                    '''calcAB'' ''calcATQATS'' ''calcGp'' ''calcGrad'' ''calcHp'''], 1, bad{1}{:});
end

% The help text is found beside the module, and its example runs.
example = regexp(evalc('help trelvo'), 'Example:[^\n]*(.*?;)\s*(\n\n|$)', 'tokens', 'once');
eval(example{1});
assert(x(7:12, 1:2), repmat([1, 1.9], 6, 1));
